/*
 * Places objects in a tree and converts between local and world space. Only local values are
 * stored: world position, rotation, scale and matrices are worked out on each call by walking up
 * the parents, so there is no cache to refresh after a change. World setters go the other way,
 * undoing the parent's part to find the local value. Links run both ways, and m_parent and the
 * parent's m_children must change together, which SetParent and DetachFromParent take care of.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Brings an angle into [0, 360): -90 gives 270. The last test is needed because a tiny negative
// plus 360 can round to exactly 360.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

Transform::~Transform() = default;

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so z is applied, then x, then y. QuatToEuler relies on this
    // same order.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin gives x between -90 and 90, so angles may read back as another triple for the same
    // rotation: (100, 0, 0) returns as (80, 180, 180).
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis and cannot be told apart.
        // The whole turn goes to y: (90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(m_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { m_localRotation = EulerToQuat(degrees); }
glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return m_parent ? m_parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    m_localRotation = m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::LossyScale() const {
    // Multiplied axis by axis without regard to rotation, so under a rotated parent with uneven
    // scale it is an approximation.
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    // Uses rotation alone, so scale and position do not affect the result and the length is kept.
    return glm::inverse(Rotation()) * direction;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - Position();
    // A target at the transform's own position gives no direction, and normalizing it would yield
    // NaN; the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // Looking straight along the up vector leaves the roll undefined, so the z axis stands in.
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(forward, up));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is rotated but not scaled: (0, 0, 1) moves one world unit along Forward.
    SetPosition(Position() + (worldSpace ? delta : Rotation() * delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes, after its current rotation.
    m_localRotation = m_localRotation * EulerToQuat(eulerDegrees);
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // Refusing itself and its own descendants keeps the tree free of loops, which would make the
    // walks up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) return;
    const bool wasActive = GetGameObject().ActiveInHierarchy();
    // World values depend on the old parent, so they are read before detaching.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. A zero parent axis
        // gives 0 in place of a division by zero.
        m_localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                 parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                 parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    }
    // Comes last, so that enable and disable hooks see the finished placement.
    if (World::HasCurrent()) World::Current().OnHierarchyActiveChanged(GetGameObject(), wasActive);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal: moving A to 2 in A, B, C leaves B, C and inserts at 2, giving B,
    // C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : m_children)
        if (child->GetGameObject().Name() == name) return child;
    return nullptr;
}

}  // namespace engine
