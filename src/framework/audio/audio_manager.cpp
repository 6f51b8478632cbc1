/*
 * Turns a name, number or place into a clip and hands it to the playing code of BaseAudioManager.
 * AudioManager looks in AudioCollection, whose misses are empty sounds, while HybirdAudioManager
 * looks in HybirdAudioCollection, whose misses are null pointers, and sends what it finds through
 * PlayEffect or PlayTune. Effects are dropped here while they are off, but music is passed on
 * regardless, because the base keeps it for when music is enabled.
 */
#include "framework/audio/audio_manager.h"

#include "engine/content/content.h"
#include "framework/text/invariant.h"

namespace tusk::framework {

TUSK_COMPONENT(AudioManager);
TUSK_COMPONENT(HybirdAudioManager);

namespace {

// Named values for the pIsMusic argument, which picks the list to search.
constexpr bool kEffect = false, kMusic = true;

// std::ssize is signed, so a negative index is compared as such. Any index outside the list gives
// an empty sound, which the base's play and stop calls leave without effect on the sources.
Sound ClipAt(const std::vector<Sound>& clips, int index) {
    return index >= 0 && index < std::ssize(clips) ? clips[index] : Sound{};
}

Sound ClipNamed(const std::vector<Sound>& clips, std::string_view name, int* index) {
    // Empty entries are passed over before their name is asked for. The match is exact, so case
    // counts here, unlike in HybirdAudioCollection.
    const auto found =
        std::ranges::find_if(clips, [name](Sound clip) { return clip && clip.Name() == name; });
    // On a miss the caller's index keeps its old value, so the returned sound is what tells
    // whether it was found.
    if (found == clips.end()) return {};
    if (index) *index = static_cast<int>(found - clips.begin());
    return *found;
}

}  // namespace

const AudioCollection& AudioCollection::Instance() {
    return GetContent().Table<AudioCollection>("audio-collection");
}

void AudioCollection::Describe(Fields& fields) {
    fields("sfxClips", sfxClips)("musicClips", musicClips);
}

Sound AudioCollection::GetSFXClip(int pIndex) const {
    return ClipAt(sfxClips, pIndex);
}

Sound AudioCollection::GetMusicClip(int pKey) const {
    return ClipAt(musicClips, pKey);
}

Sound AudioCollection::GetSFXClip(std::string_view pName, int* pIndex) const {
    return ClipNamed(sfxClips, pName, pIndex);
}

Sound AudioCollection::GetMusicClip(std::string_view pKey, int* pIndex) const {
    return ClipNamed(musicClips, pKey, pIndex);
}

void AudioManager::PlaySFX(std::string_view pFileName, int limitNumber, bool pLoop,
                           float pPitchRandomMultiplier) {
    // Testing this first saves the table lookup while effects are off. The inner call passes a
    // Sound and so reaches the base overload, which the class has to bring in with a using
    // declaration, or the overloads here would hide it.
    if (EnabledSFX())
        PlaySFX(AudioCollection::Instance().GetSFXClip(pFileName), limitNumber, pLoop,
                pPitchRandomMultiplier);
}

void AudioManager::PlaySFX(int pIndex, int limitNumber, bool pLoop, float pPitchRandomMultiplier) {
    if (EnabledSFX())
        PlaySFX(AudioCollection::Instance().GetSFXClip(pIndex), limitNumber, pLoop, pPitchRandomMultiplier);
}

// There is no test for effects being on, so a loop can be stopped while they are muted.
void AudioManager::StopSFX(int pIndex) {
    StopSFX(AudioCollection::Instance().GetSFXClip(pIndex));
}

void AudioManager::PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration) {
    PlayMusic(AudioCollection::Instance().GetMusicClip(pFileName), pLoop, pFadeDuration);
}

void AudioManager::PlayMusicById(int pId, bool pLoop, float pFadeDuration, float pVolume) {
    PlayMusic(AudioCollection::Instance().GetMusicClip(pId), pLoop, pFadeDuration, pVolume);
}

void HybirdAudioCollection::Clip::Describe(Fields& fields) {
    fields("clip", clip)("fileName", fileName)("id", id)("limitNumber", limitNumber);
}

const HybirdAudioCollection& HybirdAudioCollection::Instance() {
    return GetContent().Table<HybirdAudioCollection>("hybird-audio-collection");
}

void HybirdAudioCollection::Describe(Fields& fields) {
    fields("SFXClips", SFXClips)("musicClips", musicClips);
}

// The wanted name is lowered once, when the lambda is made, and each file name as it is compared:
// "SFX/Click" finds "sfx/click".
auto HybirdAudioCollection::GetClip(std::string_view pName, bool pIsMusic, int* pIndex) const -> const Clip* {
    return FindClip(pIsMusic, pIndex,
                    [name = Lowered(pName)](const Clip& clip) { return Lowered(clip.fileName) == name; });
}

auto HybirdAudioCollection::GetClipById(int pId, bool pIsMusic, int* pIndex) const -> const Clip* {
    return FindClip(pIsMusic, pIndex, [pId](const Clip& clip) { return clip.id == pId; });
}

// The pointer leads into the table's own list and is not a copy, so it must not outlive a change
// to that list.
auto HybirdAudioCollection::GetClipByIndex(int pIndex, bool pIsMusic) const -> const Clip* {
    const std::vector<Clip>& clips = pIsMusic ? musicClips : SFXClips;
    return pIndex >= 0 && pIndex < std::ssize(clips) ? &clips[pIndex] : nullptr;
}

auto HybirdAudioCollection::FindClip(bool isMusic, int* index,
                                     const std::function<bool(const Clip&)>& matches) const -> const Clip* {
    const std::vector<Clip>& clips = isMusic ? musicClips : SFXClips;
    const auto found = std::ranges::find_if(clips, matches);
    // The first match wins. A match in third place gives 2, and a miss gives -1, which
    // GetClipByIndex below turns into a null pointer without a branch of its own.
    const int place = found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
    if (index) *index = place;
    return GetClipByIndex(place, isMusic);
}

void HybirdAudioManager::PlaySFX(std::string_view pFileName, bool pLoop, float pPitchRandomMultiplier) {
    PlayEffect(HybirdAudioCollection::Instance().GetClip(pFileName, kEffect), pLoop, pPitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXById(int pId, bool pLoop, float pPitchRandomMultiplier) {
    PlayEffect(HybirdAudioCollection::Instance().GetClipById(pId, kEffect), pLoop, pPitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXByIndex(int pIndex, bool pLoop, float pPitchRandomMultiplier) {
    PlayEffect(HybirdAudioCollection::Instance().GetClipByIndex(pIndex, kEffect), pLoop,
               pPitchRandomMultiplier);
}

void HybirdAudioManager::StopSFXById(int pId) {
    if (const auto* effect = HybirdAudioCollection::Instance().GetClipById(pId, kEffect))
        StopSFX(effect->clip);
}

void HybirdAudioManager::StopSFXByIndex(int pIndex) {
    if (const auto* effect = HybirdAudioCollection::Instance().GetClipByIndex(pIndex, kEffect))
        StopSFX(effect->clip);
}

void HybirdAudioManager::PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration) {
    PlayTune(HybirdAudioCollection::Instance().GetClip(pFileName, kMusic), pLoop, pFadeDuration, 1);
}

void HybirdAudioManager::PlayMusicById(int pId, bool pLoop, float pFadeDuration, float pVolume) {
    PlayTune(HybirdAudioCollection::Instance().GetClipById(pId, kMusic), pLoop, pFadeDuration, pVolume);
}

void HybirdAudioManager::PlayMusicByIndex(int pIndex, bool pLoop, float pFadeDuration, float pVolume) {
    PlayTune(HybirdAudioCollection::Instance().GetClipByIndex(pIndex, kMusic), pLoop, pFadeDuration, pVolume);
}

// The limit comes from the clip's row, so callers cannot choose it. At 0 or less it sets no limit,
// and for a loop it is not looked at.
void HybirdAudioManager::PlayEffect(const HybirdAudioCollection::Clip* effect, bool loop,
                                    float pitchMultiplier) {
    if (effect && EnabledSFX()) PlaySFX(effect->clip, effect->limitNumber, loop, pitchMultiplier);
}

// A miss leaves the current tune playing. Whether music is on is not asked here, since the base
// stores the clip and loop flag even when it does not start them.
void HybirdAudioManager::PlayTune(const HybirdAudioCollection::Clip* tune, bool loop, float fadeDuration,
                                  float volume) {
    if (tune) PlayMusic(tune->clip, loop, fadeDuration, volume);
}

}  // namespace tusk::framework
