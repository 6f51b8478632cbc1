/*
 * Runs the towers' attacks and settles the battle when one falls. OnFrame picks a target and
 * starts the attack clip, the clip's OnDamage event strikes everyone in the box, and the clip's
 * end lets OnFrame choose again. checkEnemyTarget is the lock that holds this cycle to one attack
 * at a time. On a fall, OnKilled saves the result through the side's RecordOutcome before any
 * show, and AnnounceOutcome follows after a delay.
 */
#include "battle/units/home_base.h"

#include "battle/game_manager.h"
#include "battle/units/posted_archers.h"
#include "engine/draw/view.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

constexpr float kAttackClipSpeed = 2;
constexpr float kShakeStrength = 3;
constexpr float kShakeSeconds = 1;
constexpr float kSecondsToOutcome = 1.5f;

// The levels whose first win opens a menu.
constexpr int kTechnologyLevel = 1;
constexpr int kCharacterUpgradeLevel = 2;

}  // namespace

TUSK_COMPONENT(HomeBasePlayer);
TUSK_COMPONENT(HomeBaseEnemy);

void HomeBase::Describe(Fields& fields) {
    CharacterMain::Describe(fields);
    fields("archers", archers).IfNamed("spellEffect", spellEffect);
}

void HomeBase::OnStart() {
    GetObject().tag = GetSide().towerTag;
    GetObject().layer = Layer::Named(GetSide().layer);
    BeginLife();
    InitData();
    spine->OnAnimationEvent(this, "OnDamage", [this] { StrikeAround(); });
}

void HomeBase::OnFrame() {
    if (!SensesEnemies() || checkEnemyTarget) return;
    enemyTarget = RandomSensed();
    // With nobody picked the lock stays open, and the next frame tries again.
    if (enemyTarget) NormalAttack();
}

void HomeBase::NormalAttack() {
    checkEnemyTarget = checkAttack = true;
    // The clip's speed carries the attack speed: at 1.3 it plays 2.6 times as fast, and the blow
    // and the next choice come sooner with it.
    AfterClip(spine->PlayNormalAttack(kAttackClipSpeed * characterStats->CurrentAtkSpeed()), [this] {
        spine->PlayIdle();
        CheckTargetAtkStatus();
    });
}

void HomeBase::CheckTargetAtkStatus() {
    // Opens the lock for a living tower and keeps it shut for a fallen one, so a clip that ends
    // late cannot start another attack.
    checkEnemyTarget = isDead;
}

void HomeBase::StrikeAround() {
    const std::vector<CharacterMain*> victims = ActorsOf(boxCheckEnemy);
    // Everyone found in the box is struck, not just enemyTarget, and each victim gets its own
    // critical roll.
    for (CharacterMain* victim : victims)
        victim->TakeDame(characterStats->CurrentDamage() * DamageFactor(), this);
    // The player's tower sounds even when its blow meets nobody, the enemy's only when it hits.
    if (army == Army::Player || !victims.empty()) PlaySound(kHitSound);
}

void HomeBase::SetImmortal(bool immortal) {
    isImmortalHomeBase = immortal;
    spellEffect->SetActive(immortal);
}

float HomeBase::DamageFactor() const {
    return isImmortalHomeBase ? manager->SpellEffect(SpellType::ImmortalHomeBase) : 1;
}

void HomeBase::TakeDame(float damage, CharacterMain* main) {
    // Once one tower is dead the other can no longer be hurt, so a late blow during the delay
    // cannot bring a second, opposite outcome.
    const bool canFall = manager->isPlaying && !manager->TowerOf(Opposite(army)).isDead;
    if (canFall) CharacterMain::TakeDame(isImmortalHomeBase ? 0 : damage, main);
}

void HomeBase::OnKilled() {
    checkEnemyTarget = true;
    // The outcome is the player's the moment it is decided: a game closed on its popup keeps all of it.
    GameSave::Atomically([this] {
        RecordOutcome();
        if (manager->screen) manager->screen->PayOutcome(army == Army::Enemy);
    });
    spine->PlayDie();
    PlaySound(kFallSound);
    if (Camera* camera = Camera::Main()) camera->Shake(kShakeStrength, kShakeSeconds);
    for (const Ref<PostedArcher>& archer : archers) archer->OnLoseEvent();
    if (manager->IsGuidedBattle()) manager->screen->ShowWinPopup();
    tween::Delay(this, kSecondsToOutcome, [this] { AnnounceOutcome(); });
}

void HomeBase::AnnounceOutcome() {
    // If the battle has stopped during the delay nothing is announced, but the result was already
    // saved in OnKilled.
    if (!manager->isPlaying) return;
    // army is the side of the tower that fell, so the enemy's fall is the player's win.
    const bool won = army == Army::Enemy;
    Use<EventBus>().Broadcast(won ? GameConstant::WinGame : GameConstant::LoseGame);
    MusicManager::Instance().StopMusic();
    MusicManager::Instance().PlayOneShot(won ? MusicDB::Instance().win : MusicDB::Instance().lose);
    manager->dataInGame->totalSpawnValuePlayer = manager->dataInGame->totalSpawnValueEnemy = 0;
}

void HomeBasePlayer::RecordOutcome() {
    GameTracking::Log_Level_PlayLose(manager->dataInGame->currentLevelPlaying,
                                     static_cast<int>(manager->timeGame));
    GameSave::TotalLosePerLevel += 1;
}

void HomeBaseEnemy::OnStart() {
    for (const WaveInfo& wave :
         manager->dataLevelContainer.WavesOf(manager->dataInGame->currentLevelPlaying)) {
        // The scales have to be in place before HomeBase::OnStart, whose InitData reads them. If
        // several rows match, the last one counts.
        if (wave.ClassID == classType)
            characterStats->SetLevelConfigStat({wave.HPScale, wave.ATKScale, wave.ASScale});
    }
    HomeBase::OnStart();
}

void HomeBaseEnemy::TakeDame(float damage, CharacterMain* main) {
    HomeBase::TakeDame(damage, main);
    if (characterStats->currentHp <= characterStats->maxHp / 2) isHaveReinforcementWave = true;
}

void HomeBaseEnemy::OnKilled() {
    // Goes first, so the outcome is already saved when the listeners hear TutorialDone.
    HomeBase::OnKilled();
    if (manager->IsGuidedBattle()) Use<EventBus>().Broadcast(GameConstant::TutorialDone);
}

void HomeBaseEnemy::RecordOutcome() {
    const int level = manager->dataInGame->currentLevelPlaying;
    GameTracking::Log_Level_PlayWin(level, static_cast<int>(manager->timeGame));
    // Logs the losses gathered since the last win, so it has to precede the reset to 0.
    GameTracking::Log_Level_Total_Lose(level, GameSave::TotalLosePerLevel);
    GameSave::TotalLosePerLevel = 0;
    GameSave::SelectMapChest += 1;

    // Only a win on the player's furthest level goes on from here. With PlayerLevel at 2, winning
    // level 1 again stops at this line, while winning level 2 opens character upgrades and moves
    // PlayerLevel to 3.
    if (!GameSave::FirstStartGame || level != GameSave::PlayerLevel) return;
    if (level == kTechnologyLevel) GameSave::IsUnlockTechnology = true;
    if (level == kCharacterUpgradeLevel) GameSave::IsUnlockCharacterUpgrade = true;
    manager->isFirstTimeWin = true;
    GameSave::PlayerLevel += 1;
}

}  // namespace tusk
