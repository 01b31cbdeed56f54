/*
 * Plays clips by keeping a clock for each layer and turning it into part placements. Play and
 * CrossFade both end in StartClip, which resets the current layer and samples at once. Update then
 * moves the clocks on each frame and calls Sample, which puts the pose on the model through
 * m_parts. During a fade m_from keeps the outgoing clip with its own time, and the two poses are
 * blended by the elapsed share of the fade.
 */
#include "engine/anim/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Both poses are built from the same m_parts, which the class declares ahead of them so that it is
// constructed first.
Animator::Animator() : m_pose(m_parts), m_fromPose(m_parts) {}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // The layers hold their own shared pointers, so a replaced clip that is playing goes on until
    // another one is started.
    std::erase_if(m_clips, [&clip](const auto& own) { return own->Name() == clip->Name(); });
    m_clips.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> Animator::Find(std::string_view name) const {
    for (const auto& clip : m_clips)
        if (clip->Name() == name) return clip;
    return nullptr;
}

const AnimationClip* Animator::GetClip(std::string_view name) const { return Find(name).get(); }

const std::string& Animator::CurrentClipName() const {
    static const std::string kNone;
    return m_current.clip ? m_current.clip->Name() : kNone;
}

void Animator::Play(std::string_view name) {
    auto clip = Find(name);
    if (!clip) {
        Log::Error("Animator on {0} has no clip named {1}", GetGameObject().Name(), name);
        return;
    }
    // Cleared before StartClip, which samples at once and would otherwise blend in the old m_from.
    m_fading = false;
    StartClip(std::move(clip));
}

void Animator::CrossFade(std::string_view name, float fadeSeconds) {
    // A zero or negative fade time becomes a plain Play, which also keeps Sample from dividing by
    // a zero duration.
    if (!m_current.clip || fadeSeconds <= 0.0f) {
        Play(name);
        return;
    }
    auto clip = Find(name);
    if (!clip) {
        Log::Error("Animator on {0} has no clip named {1}", GetGameObject().Name(), name);
        return;
    }
    // Copied before StartClip overwrites m_current. If a fade is already running, its outgoing
    // layer is dropped and the new fade starts from the clip that was fading in.
    m_from = m_current;
    m_fading = true;
    m_fadeElapsed = 0.0;
    m_fadeDuration = fadeSeconds;
    StartClip(std::move(clip));
}

void Animator::StartClip(std::shared_ptr<const AnimationClip> clip) {
    m_current = {std::move(clip), 0.0};
    m_playing = true;
    // Update skips the frame stored here, so the first pose is shown at time 0.
    m_startFrame = GetGameObject().GetWorld().GetTime().frameCount;
    Sample();
}

void Animator::Stop() {
    m_playing = false;
    m_fading = false;
}

float Animator::NormalizedTime() const {
    if (!m_current.clip) return 0.0f;
    const double length = m_current.clip->Length();
    return length > 0.0 ? static_cast<float>(m_current.time / length) : 1.0f;
}

float Animator::ClipTime(const Layer& layer) {
    const double length = layer.clip->Length();
    if (length <= 0.0) return 0.0f;
    if (!layer.clip->Loop()) return static_cast<float>(std::min(layer.time, length));
    // A looping clip of 2 seconds at time 5 is sampled at 1, while one that does not loop would be
    // held at 2.
    return static_cast<float>(std::fmod(layer.time, length));
}

void Animator::Update() {
    if (!m_playing) return;
    if (m_startFrame == GetGameObject().GetWorld().GetTime().frameCount) return;
    const double deltaTime = engine::Time::DeltaTime();
    m_current.time += deltaTime * m_speed;
    if (m_fading) {
        m_from.time += deltaTime * m_speed;
        // The fade runs on frame time without the speed: at speed 2 a fade of 0.5 seconds still
        // takes 0.5 seconds, though both clips move on by 1.
        m_fadeElapsed += deltaTime;
        if (m_fadeElapsed + kClipEndTolerance >= m_fadeDuration) m_fading = false;
    }
    const AnimationClip& clip = *m_current.clip;
    if (!clip.Loop() && m_current.time + kClipEndTolerance >= clip.Length()) {
        // Setting the time to the exact length makes NormalizedTime give 1; the Sample below still
        // runs, so the last pose is shown.
        m_current.time = clip.Length();
        m_playing = false;
    }
    Sample();
}

void Animator::Sample() {
    m_parts.SetRoot(GetTransform());
    m_pose.Reset();
    m_current.clip->Sample(ClipTime(m_current), m_pose);
    if (!m_fading) {
        m_parts.Apply(m_pose.Placements());
        return;
    }
    m_fromPose.Reset();
    m_from.clip->Sample(ClipTime(m_from), m_fromPose);
    // At 0.1 seconds into a fade of 0.4 the weight is 0.25, a quarter of the way to the new clip.
    // The sample taken as CrossFade starts has weight 0 and so shows the outgoing pose.
    const auto weight = static_cast<float>(std::clamp(m_fadeElapsed / m_fadeDuration, 0.0, 1.0));
    const std::vector<PartTransform>& to = m_pose.Placements();
    const std::vector<PartTransform>& from = m_fromPose.Placements();
    m_blended.resize(to.size());
    for (size_t i = 0; i < to.size(); ++i) m_blended[i] = Interpolate(from[i], to[i], weight);
    m_parts.Apply(m_blended);
}

}  // namespace engine
