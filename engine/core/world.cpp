/*
 * Runs a world of game objects frame by frame: it creates them, calls their components' hooks in a
 * fixed order, and frees them. Hooks may create, enable or destroy things at almost any moment, so
 * changes pass through queues: components made during a build wait in m_pendingWake, first starts
 * in m_startQueue, destroys in m_destroyQueue and a scene change in m_pendingScene. Step drains
 * the start queue early in the frame, while EndOfFrame frees queued objects and then loads the
 * pending scene. The update lists and queues hold raw pointers, so a component must be forgotten
 * by all of them before it is freed.
 */
#include "engine/core/world.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/rect_transform.h"
#include "engine/core/routines.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/analytics.h"
#include "engine/render/screen_capture.h"
#include "engine/tween/delayed_calls.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {
// The world that static access reaches. Worlds nest like a stack: each remembers the one before it
// and puts it back when destroyed, so they must be destroyed in reverse order of creation.
World* g_current = nullptr;
}  // namespace

// m_previous must be read here, before the body makes this world the current one. The analytics
// initialiser reads m_prefs, so m_prefs has to be declared ahead of m_analytics in the class; with
// an unusable data folder the analytics get an empty path.
World::World(WorldConfig config)
    : m_config(std::move(config)),
      m_previous(g_current),
      m_resources(m_config.assetsDir),
      m_prefs(std::make_unique<Prefs>(m_config.dataDir)),
      m_input(std::make_unique<Input>()),
      m_physics(std::make_unique<Physics>()),
      m_tweens(std::make_unique<TweenManager>()),
      m_delayedCalls(std::make_unique<DelayedCalls>()),
      m_routines(std::make_unique<Routines>()),
      m_audio(std::make_unique<AudioDevice>()),
      m_analytics(std::make_unique<LocalAnalytics>(m_prefs->Usable() ? m_config.dataDir : std::filesystem::path())),
      m_screenCapture(std::make_unique<ScreenCapture>()) {
    // A step of no time would never end a frame's fixed steps, nor move time on.
    m_resources.SetBakedRoot(m_config.bakedDir);
    // Written as a negated comparison so that NaN falls back to the default as well as zero and
    // negative values.
    if (!(m_config.deltaTime > 0.0f)) m_config.deltaTime = WorldConfig{}.deltaTime;
    if (!(m_config.fixedDeltaTime > 0.0f)) m_config.fixedDeltaTime = m_config.deltaTime;
    m_time.deltaTime = m_time.unscaledDeltaTime = m_config.deltaTime;
    m_time.fixedDeltaTime = m_config.fixedDeltaTime;
    // The generator is shared by the whole process, so making a second world restarts the random
    // sequence for the first one too.
    Random::InitState(m_config.seed);
    g_current = this;
}

// Objects go while this world is still installed as current, so their OnDisable and OnDestroy
// hooks can still use World::Current.
World::~World() {
    DestroyAll();
    g_current = m_previous;
}

void World::SetAnalytics(std::unique_ptr<Analytics> analytics) { m_analytics = std::move(analytics); }

// Needs a living world, as the pointer is followed without a check; HasCurrent answers that
// beforehand.
World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), std::move(transform));
    GameObject& created = *object;
    m_objects.push_back(std::move(object));
    // The object is already owned by m_objects here. Passing false keeps its local values, so it
    // sits at its default local placement under the parent.
    if (parent) created.GetTransform().SetParent(parent, false);
    return created;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject& World::CreateUIObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), std::make_unique<RectTransform>(), parent);
}

// Only marks and queues; the memory stays valid until FlushDestroys. The pending mark also keeps
// an object from being queued twice, which would leave a dangling second entry.
void World::Destroy(Object& object) {
    if (object.IsDestroyPending()) return;
    if (auto* transform = dynamic_cast<Transform*>(&object)) {
        Log::Error("Destroying the transform of {0} is not allowed; destroy the object instead",
                   transform->GetGameObject().Name());
        return;
    }
    object.MarkDestroyPending();
    m_destroyQueue.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.GetTransform().Root();
    if (&root != &object.GetTransform()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: {0}", object.Name());
        return;
    }
    object.m_persistent = true;
}

// The flag is stored on roots alone, so a child counts as persistent exactly while its current
// root is.
bool World::IsPersistent(const GameObject& object) const {
    return object.GetTransform().Root().GetGameObject().m_persistent;
}

// Returns a separate list in creation order, so callers can destroy roots while walking it,
// although that changes m_objects.
std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects)
        if (!object->GetTransform().Parent()) roots.push_back(object.get());
    return roots;
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAdded(Component& component) {
    // Inside a build the object may still lack its parent, values or sibling components, so Awake
    // is held back until EndBuild.
    if (m_buildDepth > 0) {
        m_pendingWake.push_back(&component);
        return;
    }
    // A component on an inactive object is not queued anywhere; ActivateSubtree wakes it when the
    // object first becomes active.
    if (!component.GetGameObject().ActiveInHierarchy()) return;
    Wake(component);
    if (component.IsActiveAndEnabled()) CallOnEnable(component);
}

// Joins all three lists without knowing which hooks the component overrides; EndOfFrame later
// drops it from those it has no use for. The flag is set before Awake so that a nested activation
// cannot wake it twice.
void World::Wake(Component& component) {
    if (component.m_awoken) return;
    component.m_awoken = true;
    m_updateList.push_back(&component);
    m_fixedList.push_back(&component);
    m_lateList.push_back(&component);
    component.Awake();
}

// m_enableCalled keeps OnEnable and OnDisable strictly paired, however often the state is
// refreshed. Start is queued only if it has neither run nor been queued, so disabling and enabling
// again does not repeat it.
void World::CallOnEnable(Component& component) {
    if (component.m_enableCalled || component.IsDestroyPending()) return;
    component.m_enableCalled = true;
    if (!component.m_started && !component.m_startQueued) {
        component.m_startQueued = true;
        m_startQueue.push_back(&component);
    }
    component.OnEnable();
}

void World::CallOnDisable(Component& component) {
    if (!component.m_enableCalled) return;
    component.m_enableCalled = false;
    component.OnDisable();
}

void World::EndBuild() {
    // Only the outermost build releases the waiting components. Clone, for example, holds a build
    // around the one in Instantiate: the depth falls from 2 to 1 when Instantiate returns and
    // nothing wakes, then to 0 once the placement is copied.
    if (--m_buildDepth > 0) return;
    std::vector<Component*> pending;
    pending.swap(m_pendingWake);
    for (Component* component : pending) {
        if (component->IsDestroyPending() || !component->GetGameObject().ActiveInHierarchy()) continue;
        Wake(*component);
        if (component->IsActiveAndEnabled()) CallOnEnable(*component);
    }
}

void World::ActivateSubtree(GameObject& object) {
    // Snapshot: hooks may add components to this object.
    const size_t count = object.m_components.size();
    // The active state is tested again for each component because a hook may switch the object off
    // midway; the remaining components then stay untouched.
    for (size_t i = 0; i < count && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.m_components[i];
        if (!component.m_awoken) {
            if (m_buildDepth > 0) continue;  // woken when the build ends
            Wake(component);
        }
        if (component.IsActiveAndEnabled()) CallOnEnable(component);
    }
    // Works on a copy because a hook may re-parent or reorder children. Children switched off
    // themselves are skipped with everything below them.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
        if (child->GetGameObject().ActiveSelf()) ActivateSubtree(child->GetGameObject());
}

void World::DeactivateSubtree(GameObject& object) {
    for (size_t i = 0; i < object.m_components.size(); ++i) CallOnDisable(*object.m_components[i]);
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
        if (child->GetGameObject().ActiveSelf()) DeactivateSubtree(child->GetGameObject());
}

void World::OnHierarchyActiveChanged(GameObject& object, bool wasActive) {
    const bool active = object.ActiveInHierarchy();
    // Switching an object under an inactive parent changes nothing in the hierarchy, so no hook
    // runs.
    if (active == wasActive) return;
    if (active)
        ActivateSubtree(object);
    else
        DeactivateSubtree(object);
}

void World::RefreshEnabled(Component& component) {
    // A component not yet awake needs nothing here: its enabled state is looked at right after
    // Wake.
    if (!component.GetGameObject().ActiveInHierarchy() || !component.m_awoken) return;
    if (component.m_enabled)
        CallOnEnable(component);
    else
        CallOnDisable(component);
}

// ---------------------------------------------------------------- scenes and templates

void World::RegisterScene(const std::string& name, SceneBuilder builder) { m_scenes[name] = std::move(builder); }

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene {0} is not registered", name);
        return;
    }
    // The load waits for EndOfFrame, so the running hooks finish on the old scene. A second
    // request in the same frame replaces the first.
    m_pendingScene = name;
}

void World::LoadSceneNow(const std::string& name) {
    const auto scene = m_scenes.find(name);
    if (scene == m_scenes.end()) {
        Log::Error("Scene {0} is not registered", name);
        return;
    }
    for (GameObject* root : RootObjects())
        if (!root->m_persistent) DestroyGameObjectNow(*root);
    // Clears what was queued earlier or by the hooks just run, so no old destroy is left over when
    // the new scene is built.
    FlushDestroys();
    m_activeScene = name;
    ++m_sceneLoads;
    // Stays open until the function returns, so the scene's components wake only after the builder
    // has made everything.
    BuildScope build(*this);
    scene->second(*this);
}

void World::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    m_templates[path] = std::move(builder);
}

// The parent is set before the build closes, so Awake already sees the final place in the
// hierarchy. Within an outer build the components are still asleep when this returns.
GameObject* World::Instantiate(const std::string& path, Transform* parent) {
    const auto found = m_templates.find(path);
    if (found == m_templates.end()) {
        Log::Error("No template at {0}", path);
        return nullptr;
    }
    BuildScope build(*this);
    GameObject& root = found->second(*this);
    root.m_templatePath = path;
    if (parent) root.GetTransform().SetParent(parent, false);
    return &root;
}

// Builds a fresh copy from the template and takes over only the root's local placement and active
// state; other changes made to the original since it was built are not carried over.
GameObject* World::Clone(const GameObject& original, Transform* parent) {
    if (original.TemplatePath().empty()) {
        Log::Error("{0} was not built from a template and cannot be cloned", original.Name());
        return nullptr;
    }
    BuildScope build(*this);
    GameObject* copy = Instantiate(original.TemplatePath(), parent);
    if (!copy) return nullptr;
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // Done before the build ends, so the components of an inactive copy are not woken.
    copy->SetActive(original.ActiveSelf());
    return copy;
}

// ---------------------------------------------------------------- the frame

void World::Step() {
    // A paused game still runs its hooks, with a delta of zero, while unscaled time moves on.
    m_time.deltaTime = m_gamePaused ? 0.0f : m_time.unscaledDeltaTime * m_time.timeScale;
    m_time.time += m_time.deltaTime;
    m_time.unscaledTime += m_time.unscaledDeltaTime;
    ++m_time.frameCount;

    m_input->BeginFrame();
    // Must come before the fixed steps and Update, since RunHook skips components that have not
    // started.
    RunStarts();
    RunFixedSteps();
    RunHook(m_updateList, Component::kUpdateHook, &Component::Update);
    m_routines->StepFrame(m_time.deltaTime);
    m_tweens->Step(m_time.deltaTime);
    m_delayedCalls->Step(m_time.deltaTime);
    RunHook(m_lateList, Component::kLateUpdateHook, &Component::LateUpdate);
    // The sound card plays in real time, whatever game time does.
    m_audio->Step(m_time.unscaledDeltaTime);
    EndOfFrame();
}

void World::Step(float unscaledDeltaTime) {
    // The value is kept, so later calls of Step without an argument use it too.
    m_time.unscaledDeltaTime = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : m_config.deltaTime;
    Step();
}

void World::SetApplicationPaused(bool paused) {
    if (paused == m_applicationPaused) return;
    m_applicationPaused = paused;
    m_audio->SetPaused(paused);
    // Saves on the way into the pause only, because a suspended application may never be resumed.
    if (paused) m_prefs->Save();
}

void World::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void World::StepSeconds(float seconds) {
    // Rounds to the nearest whole frame: at 1/60 s, 0.04 s is 2.4 frames and runs 2. The count
    // uses unscaled time, so timeScale does not alter it.
    StepFrames(static_cast<int>(std::lround(seconds / m_time.unscaledDeltaTime)));
}

void World::RunStarts() {
    // Components enabled by a Start also start in this frame, before their first Update.
    std::vector<Component*> queue;
    while (!m_startQueue.empty()) {
        queue.clear();
        queue.swap(m_startQueue);
        for (Component* component : queue) {
            // Cleared before the checks, so a component skipped for being disabled can be queued
            // again by CallOnEnable.
            component->m_startQueued = false;
            if (component->IsDestroyPending() || component->m_started) continue;
            if (!component->IsActiveAndEnabled()) continue;  // queued again on its next OnEnable
            component->m_started = true;
            component->Start();
        }
    }
}

// Walks by index because a hook that adds components can reallocate the list, which would
// invalidate iterators.
void World::RunHook(std::vector<Component*>& list, uint8_t hook, void (Component::*call)()) {
    const size_t count = list.size();  // components added by a hook wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !(component->m_hooks & hook) || !component->m_started) continue;
        if (component->IsDestroyPending() || !component->IsActiveAndEnabled()) continue;
        (component->*call)();
    }
}

void World::RunFixedSteps() {
    // Time left over carries into the next frame. With a fixed step of 0.02 and frames of 0.05,
    // the first frame runs 2 steps and keeps 0.01, and the next has 0.06 and runs 3.
    m_fixedAccumulator += m_time.deltaTime;
    const double step = m_time.fixedDeltaTime;
    // A small tolerance keeps one fixed step per frame when both steps are equal.
    while (m_fixedAccumulator + 1e-6 >= step) {
        m_fixedAccumulator -= step;
        m_time.inFixedStep = true;
        RunHook(m_fixedList, Component::kFixedUpdateHook, &Component::FixedUpdate);
        m_physics->Step(m_time.fixedDeltaTime);
        m_time.inFixedStep = false;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder, which
    // is dropped here.
    if (m_fixedAccumulator < 0) m_fixedAccumulator = 0;
}

void World::EndOfFrame() {
    m_routines->StepEndOfFrame();
    m_screenCapture->EndOfFrame();
    FlushDestroys();
    // Drop components whose base hook ran: they never override it.
    std::erase_if(m_updateList, [](Component* c) { return !(c->m_hooks & Component::kUpdateHook); });
    std::erase_if(m_fixedList, [](Component* c) { return !(c->m_hooks & Component::kFixedUpdateHook); });
    std::erase_if(m_lateList, [](Component* c) { return !(c->m_hooks & Component::kLateUpdateHook); });
    // Comes last, when no hook list is being walked. The name is taken out first, so a LoadScene
    // call made during the load is kept for the end of the next frame.
    if (!m_pendingScene.empty()) {
        std::string scene;
        scene.swap(m_pendingScene);
        LoadSceneNow(scene);
    }
}

// ---------------------------------------------------------------- destruction

void World::FlushDestroys() {
    // Destroying an object drops its descendants' entries from the queue, so none dangles.
    while (!m_destroyQueue.empty()) {
        Object* object = m_destroyQueue.front();
        // Taken off before the destroy, whose hooks may append further entries; the loop handles
        // those as well.
        m_destroyQueue.erase(m_destroyQueue.begin());
        DestroyNow(*object);
    }
}

void World::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object))
        DestroyGameObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*component);
}

// Works in passes over the whole subtree: mark, disable, OnDestroy, then free. During the hooks
// every object of the subtree is therefore still in memory and can be reached from the others.
void World::DestroyGameObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    // The list grows while it is walked, which gathers all descendants with parents ahead of their
    // children.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->GetTransform().Children()) subtree.push_back(&child->GetGameObject());
    for (GameObject* object : subtree) object->MarkDestroyPending();
    for (GameObject* object : subtree)
        for (size_t i = 0; i < object->m_components.size(); ++i) CallOnDisable(*object->m_components[i]);
    for (GameObject* object : subtree)
        for (size_t i = 0; i < object->m_components.size(); ++i) {
            Component& component = *object->m_components[i];
            component.MarkDestroyPending();
            // A component that never woke gets no OnDestroy, so the hook can rely on Awake having
            // run.
            if (component.m_awoken) component.OnDestroy();
        }
    Transform& rootTransform = root.GetTransform();
    if (Transform* parent = rootTransform.Parent()) {
        auto& siblings = parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &rootTransform));
        rootTransform.m_parent = nullptr;
    }
    std::vector<Component*> gone;
    std::unordered_set<const Object*> doomed(subtree.begin(), subtree.end());
    for (GameObject* object : subtree)
        for (const auto& component : object->m_components) {
            gone.push_back(component.get());
            doomed.insert(component.get());
        }
    ForgetComponents(gone);
    std::erase_if(m_destroyQueue, [&doomed](Object* queued) { return doomed.contains(queued); });
    // Children first, so no transform outlives the parent it points at.
    std::vector<std::unique_ptr<GameObject>> owned;
    for (auto& object : m_objects)
        if (doomed.contains(object.get())) owned.push_back(std::move(object));
    std::erase(m_objects, nullptr);
    // The child lists are emptied before the objects are freed, as their pointers go dead during
    // the clear below.
    for (auto& object : owned) object->GetTransform().m_children.clear();
    owned.clear();
}

void World::DestroyComponentNow(Component& component) {
    GameObject& object = component.GetGameObject();
    CallOnDisable(component);
    if (component.m_awoken) component.OnDestroy();
    ForgetComponents({&component});
    std::erase(m_destroyQueue, &component);
    // This frees the component, so it has to be the last step; the reference must not be used
    // afterwards.
    std::erase_if(object.m_components, [&component](const auto& owned) { return owned.get() == &component; });
}

// Erasing shifts the lists that RunHook walks by index, so this must not happen during a hook
// pass; the destroy queue keeps ordinary destroys out of it.
void World::ForgetComponents(const std::vector<Component*>& gone) {
    const std::unordered_set<Component*> set(gone.begin(), gone.end());
    const auto isGone = [&set](Component* c) { return set.contains(c); };
    std::erase_if(m_updateList, isGone);
    std::erase_if(m_fixedList, isGone);
    std::erase_if(m_lateList, isGone);
    std::erase_if(m_startQueue, isGone);
    std::erase_if(m_pendingWake, isGone);
}

void World::DestroyAll() {
    // Scene objects first, then those that survive loads; hooks may create objects, so repeat.
    for (int pass = 0; pass < 8 && !m_objects.empty(); ++pass) {
        for (GameObject* root : RootObjects())
            if (!root->m_persistent) DestroyGameObjectNow(*root);
        for (GameObject* root : RootObjects()) DestroyGameObjectNow(*root);
        // What is left here was queued by the hooks. Objects they created are still in m_objects,
        // and the next pass destroys them.
        m_destroyQueue.clear();
    }
    // Anything still being created after eight passes is freed here without its hooks, which
    // guarantees an end.
    m_objects.clear();
}

}  // namespace engine
