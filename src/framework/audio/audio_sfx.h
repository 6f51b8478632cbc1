/// Components that play one effect, picked at random from a list of names, through the screen's
/// manager. Without a manager they are silent.
#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace tusk::framework {

/// What the two share.
class RandomSFX : public Component {
public:
    /// Looks the names up, the first time.
    void Init();
    void PlaySFX();
    void StopSFX();

protected:
    void DescribeWith(Fields& fields, std::string_view namesField);

    /// The place of a name in the collection, if it is to have one in the draw.
    virtual std::optional<int> Resolve(const std::string& name) const = 0;
    virtual void Play(int index) const = 0;
    virtual void Stop(int index) const = 0;

    bool mIsLoop = false;
    float mPitchRandomMultiplier = 1;

private:
    std::vector<std::string> names;
    std::vector<int> mIndexs;
    bool mInitialized = false;
    Random random;
};

/// For an AudioManager. A name that matches nothing is skipped.
class AudioSFX final : public RandomSFX {
public:
    void Describe(Fields& fields) override { DescribeWith(fields, "mClips"); }

private:
    std::optional<int> Resolve(const std::string& name) const override;
    void Play(int index) const override;
    void Stop(int index) const override;
};

/// For a HybirdAudioManager. A name that matches nothing is a logged error, and silence when it is drawn.
class HybirdAudioSFX final : public RandomSFX {
public:
    void Describe(Fields& fields) override { DescribeWith(fields, "mIdStrings"); }

private:
    void OnStart() override { Init(); }

    std::optional<int> Resolve(const std::string& name) const override;
    void Play(int index) const override;
    void Stop(int index) const override;
};

}  // namespace tusk::framework
