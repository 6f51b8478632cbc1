/*
 * Plays music through one source and effects through another, and keeps the three volume switches
 * in step between the preferences and the mixer. MusicDB supplies the clips; MusicManager applies
 * the saved switches when it is created. One-shots are counted by clip name, and those from
 * PlayOnAwake share that count. ControlDistanceSound stands apart and sets the volume of its own
 * source each frame.
 */
#include "foundation/music_manager.h"

#include "engine/content/fields.h"
#include "engine/draw/view.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

constexpr int kMaxCopiesOfAClip = 5;

// A switch is saved as the decibels that it gives the mixer.
constexpr float kSwitchedOn = 1;
// Switch() tests only for above zero, so the value for off must not be positive.
constexpr float kSwitchedOff = -80;

// The bus's value is the index, so the keys must stand in the order of Bus.
const char* KeyOf(Bus bus) {
    return std::array{"MASTER_KEY", "MUSIC_KEY", "SOUND_KEY"}[static_cast<size_t>(bus)];
}

}  // namespace

TUSK_COMPONENT(MusicDB);

void MusicDB::Describe(Fields& fields) {
    fields("Music_BG", Music_BG)("Music_InGame", Music_InGame)("Music_Home", Music_Home);
    fields("SFX_button", SFX_button)("SFX_popup", SFX_popup)("button", button)("button2", button2);
    fields("buy", buy)("buyAgent", buyAgent)("upGold", upGold)("upgradeCharacter", upgradeCharacter);
    fields("SoundRewarn", SoundRewarn)("win", win)("lose", lose);
    fields("btnAttack", btnAttack)("btnDeffen", btnDeffen)("btnGoHome", btnGoHome);
    fields("x2exploid", x2exploid)("rainArrow", rainArrow)("GiantHeal", GiantHeal)("Blackhold", Blackhold);
    fields("teamHeal", teamHeal)("goldBonus", goldBonus)("Freeze", Freeze)("enemyBleed", enemyBleed);
    fields("ImmortalHomeBase", ImmortalHomeBase)("IncreaseKnightBlockDamage", IncreaseKnightBlockDamage);
    fields("DoubleWarriorCriticalRate", DoubleWarriorCriticalRate);
    fields("ArrowHome", ArrowHome)("miner", miner)("xientru", xientru)("mageatk", mageatk);
    fields("SFX_Sword_Atk", SFX_Sword_Atk)("SFX_Hammer_Atk", SFX_Hammer_Atk)("SFX_Die", SFX_Die);
    fields("thunder", thunder)("Bossmove", Bossmove)("Bossxh", Bossxh);
}

Sound MusicDB::Music_Home_Random() {
    // An empty list gives a default Sound instead of reaching Pick.
    return Music_Home.empty() ? Sound() : random.Pick(Music_Home);
}

TUSK_COMPONENT(MusicManager);

void MusicManager::Describe(Fields& fields) {
    fields("effectSource", effectSource)("musicSource", musicSource);
    fields("lowPitchRange", lowPitchRange)("highPitchRange", highPitchRange)("delayTime", delayTime);
}

void MusicManager::OnCreate() {
    Singleton::OnCreate();
    // Brings the saved switches to the mixer before the manager plays anything.
    ReloadVolume();
}

void MusicManager::OnFrame() {
    const Object* pressed = Use<PointerRouter>().JustPressed();
    // Sounds on the press, not on the completed click, and falls under the limit on copies like
    // other one-shots.
    if (pressed && pressed->Get<Button>()) PlayOneShot(MusicDB::Instance().SFX_button);
}

float MusicManager::Switch(Bus bus) {
    // A key not yet saved reads as on. A stored 1 gives 1, and a stored -80 gives 0.
    return Use<Preferences>().GetFloat(KeyOf(bus), kSwitchedOn) > 0 ? 1 : 0;
}

void MusicManager::SetSwitch(Bus bus, float volume) {
    // Keeps a switch, not a level: 0.3 is stored as 1, and 0 as -80.
    const float decibels = volume > 0 ? kSwitchedOn : kSwitchedOff;
    Use<Mixer>().SetVolume(bus, decibels);
    Use<Preferences>().Set(KeyOf(bus), decibels);
}

void MusicManager::SetMusicVolumeWithoutSave(float decibels) {
    // Since nothing is saved, ReloadVolume overwrites this. PlayMusic calls that, while
    // RandomizeMusic leaves this volume in place.
    Use<Mixer>().SetVolume(Bus::Music, decibels);
}

void MusicManager::SetSoundVolumeWithoutSave(float decibels) {
    Use<Mixer>().SetVolume(Bus::Sound, decibels);
}

void MusicManager::ReloadVolume() {
    // Writing back what was read changes no switch, but on a first run it stores the default for
    // each bus.
    for (const Bus bus : {Bus::Master, Bus::Music, Bus::Sound}) SetSwitch(bus, Switch(bus));
}

void MusicManager::PlayMusic(Sound clip) {
    ReloadVolume();
    StartMusic(clip);
}

void MusicManager::RandomizeMusic(std::span<const Sound> clips) {
    // An empty list leaves the current music playing.
    if (!clips.empty()) StartMusic(random.Pick(clips));
}

void MusicManager::StartMusic(Sound clip) {
    StopMusic();
    musicSource->clip = clip;
    musicSource->Play(delayTime);
}

void MusicManager::StopMusic() {
    musicSource->Stop();
}

void MusicManager::PlayOneShot(Sound clip) {
    if (!clip) return;
    // The delayed callback below holds this reference. A std::map keeps it valid while other clips
    // are added; a container that moves its elements would not.
    int& playing = oneShotManager[clip.Name()];
    if (playing >= kMaxCopiesOfAClip) return;
    ++playing;
    effectSource->PlayOneShot(clip);
    // The count falls once the clip's length has passed, not on word from the source. With five
    // copies counted, a sixth is dropped until one of these delays ends.
    tween::Delay(this, clip.Seconds(), [&playing] { --playing; }).OnRealTime(false);
}

void MusicManager::RandomizeSfx(std::span<const Sound> clips) {
    if (clips.empty()) return;
    effectSource->clip = random.Pick(clips);
    // A slightly different pitch each time, by default 0.95 to 1.05, keeps repeated effects from
    // sounding identical.
    effectSource->pitch = random.Float(lowPitchRange, highPitchRange);
    // PlaySingle leaves the shared source looping, so this has to be undone here.
    effectSource->loop = false;
    effectSource->Play();
}

void MusicManager::PlaySingle(Sound clip) {
    // Uses the same source as RandomizeSfx, so either one replaces the clip that the other has
    // set.
    effectSource->clip = clip;
    effectSource->loop = true;
    effectSource->Play();
}

TUSK_COMPONENT(PlayOnAwake);

void PlayOnAwake::Describe(Fields& fields) {
    fields("audioClip", audioClip);
}

void PlayOnAwake::OnEnable() {
    MusicManager::Instance().PlayOneShot(audioClip);
}

TUSK_COMPONENT(ControlDistanceSound);

void ControlDistanceSound::Describe(Fields& fields) {
    fields("audioSource", audioSource)("minDistance", minDistance)("maxDistance", maxDistance);
}

void ControlDistanceSound::OnStart() {
    // Looked up once; OnFrame goes on measuring from this camera and does nothing if there was
    // none.
    mainCamera = Camera::Main();
}

void ControlDistanceSound::OnFrame() {
    if (!mainCamera) return;
    const float distance = Distance(GetObject().WorldPosition(), mainCamera->GetObject().WorldPosition());
    // With the defaults 2 and 20, a distance of 11 gives 9 / 18, so half volume. Clamping keeps
    // anything nearer than 2 at full and anything beyond 20 silent. The two distances must differ,
    // as their difference is the divisor.
    audioSource->volume = 1 - Clamp01((distance - minDistance) / (maxDistance - minDistance));
}

}  // namespace tusk
