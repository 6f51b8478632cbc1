/*
 * Resolves the listed names once into places in the collection, then draws one place for each
 * play. RandomSFX holds the list and the draw, and its subclasses say how a name is looked up and
 * which manager plays or stops it.
 */
#include "framework/audio/audio_sfx.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "framework/audio/audio_manager.h"

namespace tusk::framework {

TUSK_COMPONENT(AudioSFX);
TUSK_COMPONENT(HybirdAudioSFX);

void RandomSFX::DescribeWith(Fields& fields, std::string_view namesField) {
    fields(namesField, names)("mIsLoop", mIsLoop)("mPitchRandomMultiplier", mPitchRandomMultiplier);
}

void RandomSFX::Init() {
    // The flag is set before the lookup, so later calls return at once and names changed
    // afterwards are not seen.
    if (std::exchange(mInitialized, true)) return;
    random = Random(Serial());
    for (const std::string& name : names) {
        if (const std::optional<int> index = Resolve(name)) mIndexs.push_back(*index);
    }
}

void RandomSFX::PlaySFX() {
    Init();
    if (!mIndexs.empty()) Play(random.Pick(mIndexs));
}

void RandomSFX::StopSFX() {
    Init();
    // The drawn place is not remembered, so all of them are stopped.
    for (const int index : mIndexs) Stop(index);
}

std::optional<int> AudioSFX::Resolve(const std::string& name) const {
    int index = 0;
    return AudioCollection::Instance().GetSFXClip(name, &index) ? std::optional(index) : std::nullopt;
}

void AudioSFX::Play(int index) const {
    if (auto* manager = AudioManager::Instance()) manager->PlaySFX(index, 0, mIsLoop, mPitchRandomMultiplier);
}

void AudioSFX::Stop(int index) const {
    if (auto* manager = AudioManager::Instance()) manager->StopSFX(index);
}

std::optional<int> HybirdAudioSFX::Resolve(const std::string& name) const {
    int index = 0;
    if (!HybirdAudioCollection::Instance().GetClip(name, false, &index))
        LogError("Not found SFX id {}", name);
    // A miss yields -1, which stays in the draw. PlaySFXByIndex finds no clip for it and plays
    // nothing.
    return index;
}

void HybirdAudioSFX::Play(int index) const {
    if (auto* manager = HybirdAudioManager::Instance())
        manager->PlaySFXByIndex(index, mIsLoop, mPitchRandomMultiplier);
}

void HybirdAudioSFX::Stop(int index) const {
    if (auto* manager = HybirdAudioManager::Instance()) manager->StopSFXByIndex(index);
}

}  // namespace tusk::framework
