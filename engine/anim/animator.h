#pragma once
// Animator: plays named procedural clips on the parts of its object's model, sampling the
// playing clip every frame. A cross-fade blends from the clip that played to the new one over
// the fade time. Time starts on the frame Play is called; a looping clip wraps, another holds
// its last pose when it ends.

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_pose.h"
#include "engine/anim/model_parts.h"
#include "engine/core/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    Animator();

    // A clip of the same name is replaced.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* GetClip(std::string_view name) const;

    // Starts the clip from its beginning and samples it at once; an unknown name logs an error
    // and changes nothing.
    void Play(std::string_view name);
    // Like Play, blending from the present clip over fadeSeconds.
    void CrossFade(std::string_view name, float fadeSeconds);
    // Leaves the model where it is.
    void Stop();

    // True until Stop or until a clip that does not loop has ended.
    bool IsPlaying() const { return m_playing; }
    bool IsInTransition() const { return m_fading; }
    // The clip last started, empty before the first.
    const std::string& CurrentClipName() const;
    // Seconds since the clip started, times the speed; it keeps growing for a looping clip.
    float Time() const { return static_cast<float>(m_current.time); }
    // Time over the clip's length: whole passes before the point, 1 at the end of a clip that
    // does not loop.
    float NormalizedTime() const;
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    void Update() override;

private:
    struct Layer {
        std::shared_ptr<const AnimationClip> clip;
        double time = 0.0;
    };

    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
    void StartClip(std::shared_ptr<const AnimationClip> clip);
    static float ClipTime(const Layer& layer);
    void Sample();

    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
    ModelParts m_parts;
    AnimationPose m_pose;
    AnimationPose m_fromPose;
    std::vector<PartTransform> m_blended;
    Layer m_current;
    Layer m_from;
    bool m_playing = false;
    bool m_fading = false;
    double m_fadeElapsed = 0.0;
    double m_fadeDuration = 0.0;
    float m_speed = 1.0f;
    int m_startFrame = -1;
};

}  // namespace engine
