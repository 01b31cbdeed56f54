/*
 * Turns what one camera sees of a world's meshes, shadows and particles into batches of instances
 * that share a mesh and a picture. Collect reads the camera first, because culling, depths and
 * screen bounds all rest on its matrices and planes. The three collectors then pass what is in
 * view to Add, which files a small sortable item and, under the index the item holds, its
 * instance. Emit sorts the items, groups them into batches and copies the instances so that those
 * of one batch lie side by side.
 */
#include "engine/render/scene_batcher.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitive_geometry.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

// The radius around its origin that holds each unit mesh.
float BoundingRadius(PrimitiveMesh mesh) {
    // Rounded up from the farthest corner, since a radius too small would cull meshes still in
    // view: a box reaches sqrt(0.75) = 0.866, a cylinder of radius 0.5 and half height 1 reaches
    // sqrt(1.25) = 1.118.
    switch (mesh) {
        case PrimitiveMesh::Box: return 0.87f;
        case PrimitiveMesh::Sphere: return 0.5f;
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder: return 1.12f;
        case PrimitiveMesh::Plane:
        case PrimitiveMesh::Quad: return 0.71f;
    }
    return 1.0f;
}

// The first three columns are the mesh's axes in the world, so the longest one stretches the
// bounding radius: a scale of 1, 3, 2 gives 3.
float LargestScale(const glm::mat4& model) {
    return std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                               glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                               glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
}

// Shadows fade over most of their radius; particles are round with a soft rim.
constexpr float kShadowSoftFrom = 0.25f;
constexpr float kParticleSoftFrom = 0.55f;

// How much of the material shows at this depth: 1 whole, 0 gone.
float NearFade(const Material& material, float depth) {
    // Equal or reversed distances mean no fade, and smoothstep has no defined result for them.
    // With fadeTo 1 and fadeFrom 3, a depth of 2 shows half.
    if (material.fadeFrom <= material.fadeTo) return 1.0f;
    return glm::smoothstep(material.fadeTo, material.fadeFrom, depth);
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

bool OfWorld(const Component& component, const World& world) { return &component.GetGameObject().GetWorld() == &world; }

// Materials hold their own pointers to a page, so batches compare the page itself, not the address
// of the pointer.
const Texture2D* PageOf(const std::shared_ptr<const Texture2D>* picture) { return picture ? picture->get() : nullptr; }

// The picture's pixel rectangle as a part of its page.
glm::vec4 UvRect(const Sprite& sprite) {
    // The last two values are a size, not the far corner: 64 pixels of a 256 pixel page are 0.25.
    // The page must exist and have a width, which the caller tests.
    const glm::vec2 page(sprite.page->Width(), sprite.page->Height());
    const RectInt& r = sprite.pageRect;
    return {r.x / page.x, r.y / page.y, r.width / page.x, r.height / page.y};
}

}  // namespace

void SceneBatcher::Collect(const World& world, const Camera& camera) {
    m_scratch.clear();
    m_items.clear();
    m_instances.clear();
    m_batches.clear();

    const glm::mat4 projection = camera.ProjectionMatrix();
    const glm::mat4 viewProjection = projection * camera.ViewMatrix();
    m_viewProjection = viewProjection;
    m_perspective = !camera.Orthographic();
    m_projectionScale = {std::abs(projection[0][0]), std::abs(projection[1][1])};
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            // A point is in view when each clip coordinate lies between -w and w. The plane for
            // each side is therefore the matrix's w row plus or minus the axis row, positive on
            // the inside; glm indexes by column first, hence [column][3].
            glm::vec4 plane;
            for (int column = 0; column < 4; ++column)
                plane[column] = viewProjection[column][3] + (side ? -1.0f : 1.0f) * viewProjection[column][axis];
            // A normal of length one makes the plane equation a distance in world units, which
            // Visible compares with a radius.
            m_planes[axis * 2 + side] = plane / std::max(glm::length(glm::vec3(plane)), 1e-12f);
        }
    const Transform& view = camera.GetTransform();
    m_cameraPosition = view.Position();
    m_cameraForward = view.Forward();
    m_cameraRotation = glm::mat4_cast(view.Rotation());

    CollectRenderers(world, camera);
    CollectShadows(world, camera);
    CollectParticles(world, camera);
    Emit();
}

// A sphere is out when it lies wholly behind one plane. One just outside a corner may still pass,
// which costs a draw but hides nothing.
bool SceneBatcher::Visible(const glm::vec3& center, float radius) const {
    for (const glm::vec4& plane : m_planes)
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
    return true;
}

void SceneBatcher::Add(BatchPass pass, PrimitiveMesh mesh, const std::shared_ptr<const Texture2D>* picture,
                       const MeshInstance& instance, float radius, bool cutout, bool striped) {
    const glm::vec3 center(instance.model[3]);
    const float depth = DepthOf(center);
    // The index is the place the push below fills, so the two pushes must stay in step. The item
    // keeps the address of the picture's pointer, which must therefore outlive the batches.
    m_items.push_back({pass, mesh, picture, cutout, striped, depth, ScreenBounds(center, depth, radius),
                       static_cast<uint32_t>(m_scratch.size()), 0});
    m_scratch.push_back(instance);
}

glm::vec4 SceneBatcher::ScreenBounds(const glm::vec3& center, float depth, float radius) const {
    // The sphere's box in clip x and y, measured at its nearest depth; all of the screen when it
    // reaches the camera.
    const glm::vec4 clip = m_viewProjection * glm::vec4(center, 1.0f);
    float nearest = 1.0f;
    if (m_perspective) {
        nearest = depth - radius;
        if (nearest < 1e-3f) return {-1e30f, -1e30f, 1e30f, 1e30f};
    }
    const glm::vec2 middle = glm::vec2(clip) / (m_perspective ? depth : 1.0f);
    // Dividing by the nearest depth errs on the large side: at depth 10, radius 2 and scale 1 the
    // half size is 2 / 8 = 0.25 rather than 0.2. Bounds too small would let overlapping
    // see-through items change order.
    const glm::vec2 half = glm::vec2(m_projectionScale) * radius / nearest;
    return {middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
}

void SceneBatcher::CollectRenderers(const World& world, const Camera& camera) {
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        if (!OfWorld(*renderer, world) || !camera.Draws(renderer->GetGameObject().Layer())) continue;
        const Transform& transform = renderer->GetTransform();
        const PrimitiveMesh mesh = renderer->Mesh();
        MeshInstance instance;
        // The camera's rotation replaces the object's own; its position and scale still count.
        if (renderer->FacesCamera())
            instance.model = glm::scale(glm::translate(glm::mat4(1.0f), transform.Position()) * m_cameraRotation,
                                        transform.LossyScale());
        else
            instance.model = transform.LocalToWorldMatrix();
        const float radius = BoundingRadius(mesh) * LargestScale(instance.model);
        if (!Visible(glm::vec3(instance.model[3]), radius)) continue;

        const Material& material = renderer->GetMaterial();
        const float fade = NearFade(material, DepthOf(glm::vec3(instance.model[3])));
        if (fade <= 0.0f) continue;
        const bool closed = IsClosed(mesh);
        const std::shared_ptr<const Texture2D>* picture = nullptr;
        if (material.sprite && material.sprite->page && material.sprite->page->Width() > 0) {
            picture = &material.sprite->page;
            instance.uvRect = UvRect(*material.sprite);
        }
        instance.color = material.baseColor;
        instance.color.w *= fade;
        // In order: lit, fog, the start of a soft edge or the stripe's share, and whether a
        // picture lies on a closed mesh.
        instance.look = {material.lit ? 1.0f : 0.0f, material.fog ? 1.0f : 0.0f, 0.0f, picture && closed ? 1.0f : 0.0f};
        // Stripes reuse uvRect for their colour and period, so a picture rules them out. A width
        // of 0.5 in a period of 2 gives a share of 0.25.
        const bool striped = !picture && material.stripePeriod > 0.0f;
        if (striped) {
            instance.uvRect = glm::vec4(material.stripeColor, material.stripePeriod);
            instance.look.z = std::clamp(material.stripeWidth / material.stripePeriod, 0.0f, 1.0f);
        }
        // A card's picture may carry see-through parts of its own, unless they are cut away.
        const bool cutout = picture && material.cutout;
        // See-through parts of a picture count on single faces, not on closed meshes. A cutout
        // that is partly faded also lands here and loses its cutout flag below.
        const bool seeThrough = instance.color.w < 1.0f || (picture && !closed && !cutout && SeeThrough(*material.sprite));
        Add(seeThrough ? BatchPass::Transparent : BatchPass::Opaque, mesh, picture, instance, radius,
            cutout && !seeThrough, striped);
    }
}

// The answer is kept per sprite, so that the page is not asked again each frame. Page and
// rectangle are compared too, because the sprite may have moved on its page or another may now
// live at the same address.
bool SceneBatcher::SeeThrough(const Sprite& sprite) {
    const RectInt& rect = sprite.pageRect;
    const auto known = m_pictureLooks.find(&sprite);
    if (known != m_pictureLooks.end() && known->second.page == sprite.page.get() && known->second.rect == rect)
        return known->second.seeThrough;
    const bool seeThrough = sprite.page->SeeThrough(rect);
    m_pictureLooks[&sprite] = {sprite.page.get(), rect, seeThrough};
    return seeThrough;
}

void SceneBatcher::CollectShadows(const World& world, const Camera& camera) {
    for (const BlobShadow* shadow : BlobShadow::Enabled()) {
        if (!OfWorld(*shadow, world) || !camera.Draws(shadow->GetGameObject().Layer())) continue;
        const glm::vec3 position = shadow->GetTransform().Position();
        // The shadow lies on the ground below the object, however high that is.
        const glm::vec3 center(position.x, shadow->GroundHeight(), position.z);
        const float diameter = 2.0f * shadow->Radius();
        if (!Visible(center, shadow->Radius())) continue;
        MeshInstance instance;
        // The plane is one unit wide, so it is scaled by the diameter, not the radius.
        instance.model = glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(diameter, 1.0f, diameter));
        instance.color = {0.0f, 0.0f, 0.0f, shadow->Opacity()};
        instance.look = {0.0f, 1.0f, kShadowSoftFrom, 0.0f};
        Add(BatchPass::Shadow, PrimitiveMesh::Plane, nullptr, instance, shadow->Radius());
    }
}

void SceneBatcher::CollectParticles(const World& world, const Camera& camera) {
    for (const ParticleSystem* system : ParticleSystem::Enabled()) {
        if (!OfWorld(*system, world) || !camera.Draws(system->GetGameObject().Layer())) continue;
        for (const Particle& particle : system->Particles()) {
            const float size = system->SizeOf(particle);
            // The quad's corners reach 0.71 of its size, so the whole size is a generous radius.
            if (size <= 0.0f || !Visible(particle.position, size)) continue;
            MeshInstance instance;
            instance.model = glm::scale(glm::translate(glm::mat4(1.0f), particle.position) * m_cameraRotation,
                                        glm::vec3(size));
            instance.color = system->ColorOf(particle);
            instance.look = {0.0f, 0.0f, kParticleSoftFrom, 0.0f};
            Add(BatchPass::Particles, PrimitiveMesh::Quad, nullptr, instance, size);
        }
    }
}

void SceneBatcher::Emit() {
    // Room for one batch per item the item list has room for: the lists grow only as that list
    // does, never because the same things happen to split into one batch more than before.
    m_instances.reserve(m_items.capacity());
    m_batches.reserve(m_items.capacity());
    m_batchBounds.reserve(m_items.capacity());
    m_cursors.reserve(m_items.capacity());
    // Opaque items and shadows sort by what a batch shares, which brings equal ones together;
    // transparent ones sort from far to near so that they blend over what is behind them.
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.pass == BatchPass::Transparent && a.depth != b.depth) return a.depth > b.depth;
        if (a.pass == BatchPass::Opaque || a.pass == BatchPass::Shadow) {
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            // std::less orders pointers to unrelated objects, which a plain < need not do.
            if (PageOf(a.picture) != PageOf(b.picture)) return std::less<>()(PageOf(a.picture), PageOf(b.picture));
            if (a.cutout != b.cutout) return b.cutout;
            if (a.striped != b.striped) return b.striped;
            // Near ones first, so the depth test spares the shading of what they hide.
            if (a.pass == BatchPass::Opaque && a.depth != b.depth) return a.depth < b.depth;
        }
        // std::sort may reorder equals, so the index settles ties in the order of collection;
        // particles are ordered by it alone.
        return a.scratch < b.scratch;
    });
    // Each item joins the latest batch of its mesh and picture in its pass. A see-through item
    // may only move back past batches it does not overlap on the screen: their order with it
    // does not show.
    size_t passStart = 0;
    m_batchBounds.clear();
    for (Item& item : m_items) {
        if (m_batches.empty() || m_batches.back().pass != item.pass) passStart = m_batches.size();
        size_t chosen = m_batches.size();
        // Outside the transparent pass the search ends at the latest batch. With see-through items
        // A, B and another like A, the third joins A's batch if it is clear of B on the screen,
        // and otherwise starts a new one.
        for (size_t b = m_batches.size(); b-- > passStart;) {
            const MeshBatch& batch = m_batches[b];
            if (batch.mesh == item.mesh && PageOf(batch.picture) == PageOf(item.picture) && batch.cutout == item.cutout &&
                batch.striped == item.striped) {
                chosen = b;
                break;
            }
            if (item.pass != BatchPass::Transparent || Overlap(m_batchBounds[b], item.bounds)) break;
        }
        if (chosen == m_batches.size()) {
            m_batches.push_back({item.pass, item.mesh, item.picture, item.cutout, item.striped, 0, 0});
            m_batchBounds.push_back(item.bounds);
        }
        MeshBatch& batch = m_batches[chosen];
        ++batch.instanceCount;
        glm::vec4& bounds = m_batchBounds[chosen];
        // The bounds grow to hold all the batch's items, as a later item must clear every one of
        // them to move past.
        bounds = {std::min(bounds.x, item.bounds.x), std::min(bounds.y, item.bounds.y),
                  std::max(bounds.z, item.bounds.z), std::max(bounds.w, item.bounds.w)};
        item.batch = static_cast<uint32_t>(chosen);
    }
    // Batches take their instances in order, each batch's in the order its items came.
    uint32_t first = 0;
    // Each start is the sum of the counts before it: counts of 3, 1 and 2 start at 0, 3 and 4, six
    // instances in all.
    for (MeshBatch& batch : m_batches) {
        batch.firstInstance = first;
        first += batch.instanceCount;
    }
    m_instances.resize(first);
    m_cursors.clear();
    // A cursor is the next free place in its batch. Walking the sorted items keeps far before near
    // within a transparent batch.
    for (const MeshBatch& batch : m_batches) m_cursors.push_back(batch.firstInstance);
    for (const Item& item : m_items) m_instances[m_cursors[item.batch]++] = m_scratch[item.scratch];
}

}  // namespace engine
