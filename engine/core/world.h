#pragma once
// The world: every object, the frame loop, scenes, templates and the engine's services.
// One world runs at a time; World::Current() reaches it from components and services.

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Input;
class Physics;
class TweenManager;
class DelayedCalls;
class Routines;
class AudioDevice;
class Analytics;
class ScreenCapture;

struct WorldConfig {
    std::filesystem::path assetsDir;  // empty: no text resources
    std::filesystem::path dataDir;    // empty: preferences kept in memory only
    std::filesystem::path bakedDir;   // baked sprite pages and glyphs; empty: plain colours, no glyphs
    float deltaTime = 1.0f / 60.0f;   // the fixed frame time of headless runs
    float fixedDeltaTime = 1.0f / 60.0f;
    uint32_t seed = 1;                // seeds the global Random
};

class World {
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<GameObject&(World&)>;

    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- objects ---
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // A UI object: its transform is a RectTransform.
    GameObject& CreateUIObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; a game object goes with its children.
    void Destroy(Object& object);
    void DontDestroyOnLoad(GameObject& object);
    bool IsPersistent(const GameObject& object) const;

    // The first component of type T on an active object, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& object : m_objects) {
            if (object->IsDestroyPending() || !object->ActiveInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& object : m_objects) {
            if (object->IsDestroyPending() || !object->ActiveInHierarchy()) continue;
            for (T* component : object->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }
    // Every live root object, in creation order.
    std::vector<GameObject*> RootObjects() const;
    int ObjectCount() const { return static_cast<int>(m_objects.size()); }

    // --- building: Awake and OnEnable of what is built wait until the outermost build ends,
    // so builders set every field before the components wake ---
    class BuildScope {
    public:
        explicit BuildScope(World& world) : m_world(world) { ++m_world.m_buildDepth; }
        ~BuildScope() { m_world.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& m_world;
    };

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_scenes.contains(name); }
    // Loads at the end of the current frame.
    void LoadScene(const std::string& name);
    // Loads at once: destroys every object not marked to survive loads, then builds the scene.
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return m_activeScene; }
    int SceneLoadCount() const { return m_sceneLoads; }

    // --- templates ---
    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    bool HasTemplate(const std::string& path) const { return m_templates.contains(path); }
    // A fresh copy of the template, or nullptr (with an error line) when none is registered.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    // Rebuilds the object's template and copies the root's local placement and active flag.
    GameObject* Clone(const GameObject& original, Transform* parent = nullptr);

    // --- the frame ---
    void Step();
    // One frame of the given real time (the windowed loop's measured frame); a time that is not
    // positive steps the configured frame time.
    void Step(float unscaledDeltaTime);
    void StepFrames(int frames);
    // Steps whole frames until the given game time has passed (rounded to the nearest frame).
    void StepSeconds(float seconds);

    // Asks the program that runs the world to stop after this frame with the exit status.
    void RequestQuit(int exitStatus) { m_quitStatus = exitStatus; }
    bool QuitRequested() const { return m_quitStatus >= 0; }
    int QuitStatus() const { return m_quitStatus; }

    // Two pauses. The application's: it goes to the background (focus lost, minimised) and comes
    // back. While paused the program does not step the world, so game time and the level stand
    // still, the UI takes no taps, and all sound holds; the preferences are saved as it pauses.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return m_applicationPaused; }
    // The game's own (a pause window): frames go on with input, the UI and sound, but game time
    // stands still. Every frame's delta is 0, so nothing that runs on game time moves: fixed
    // steps, tweens, delayed calls, routines, clips. The time scale is kept for the resume.
    void SetGamePaused(bool paused) { m_gamePaused = paused; }
    bool GamePaused() const { return m_gamePaused; }

    TimeState& GetTime() { return m_time; }
    const TimeState& GetTime() const { return m_time; }
    const WorldConfig& Config() const { return m_config; }

    // --- services ---
    Resources& GetResources() { return m_resources; }
    Prefs& GetPrefs() { return *m_prefs; }
    Input& GetInput() { return *m_input; }
    Physics& GetPhysics() { return *m_physics; }
    TweenManager& GetTweens() { return *m_tweens; }
    DelayedCalls& GetDelayedCalls() { return *m_delayedCalls; }
    Routines& GetRoutines() { return *m_routines; }
    AudioDevice& GetAudio() { return *m_audio; }
    Analytics& GetAnalytics() { return *m_analytics; }
    ScreenCapture& GetScreenCapture() { return *m_screenCapture; }
    void SetAnalytics(std::unique_ptr<Analytics> analytics);

    // Called by GameObject, Component and Transform when their state changes.
    void OnComponentAdded(Component& component);
    void OnHierarchyActiveChanged(GameObject& object, bool wasActive);
    void RefreshEnabled(Component& component);

private:
    GameObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void EndBuild();
    void Wake(Component& component);
    void CallOnEnable(Component& component);
    void CallOnDisable(Component& component);
    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object);

    void RunStarts();
    void RunHook(std::vector<Component*>& list, uint8_t hook, void (Component::*call)());
    void RunFixedSteps();
    void EndOfFrame();
    void FlushDestroys();
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ForgetComponents(const std::vector<Component*>& gone);
    void DestroyAll();

    WorldConfig m_config;
    TimeState m_time;
    double m_fixedAccumulator = 0.0;
    World* m_previous = nullptr;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_updateList;
    std::vector<Component*> m_fixedList;
    std::vector<Component*> m_lateList;
    std::vector<Component*> m_startQueue;
    std::vector<Component*> m_pendingWake;
    std::vector<Object*> m_destroyQueue;
    int m_buildDepth = 0;

    std::map<std::string, SceneBuilder> m_scenes;
    std::map<std::string, TemplateBuilder> m_templates;
    std::string m_activeScene;
    std::string m_pendingScene;
    int m_sceneLoads = 0;
    int m_quitStatus = -1;
    bool m_applicationPaused = false;
    bool m_gamePaused = false;

    Resources m_resources;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Physics> m_physics;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<DelayedCalls> m_delayedCalls;
    std::unique_ptr<Routines> m_routines;
    std::unique_ptr<AudioDevice> m_audio;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<ScreenCapture> m_screenCapture;
};

}  // namespace engine
