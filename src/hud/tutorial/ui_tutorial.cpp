/*
 * Sets up the tutorial battles and hands each one to a Guide that runs its script. The cards start
 * locked; the first game begins by itself, while the other two wait for the start button. From
 * then on a tap on a card passes through OnClickCard, then the guide, then the barracks. The guide
 * exists only once a battle has begun, and it is what unlocks the cards, so no card can be tapped
 * before there is a guide to ask. When the battle is decided, the guide is ended before the
 * controls are locked.
 */
#include "hud/tutorial/ui_tutorial.h"

#include "battle/game_manager.h"
#include "battle/placement.h"
#include "foundation/game_save.h"
#include "hud/tutorial/guide.h"

namespace tusk {
namespace {

/// No lesson waits longer than this for a unit.
constexpr float kLongestTraining = 3;
constexpr int kGuidedMiners = 2;

/// The fields of each card, in the order of kTrainableClasses.
constexpr std::array<std::array<std::string_view, 4>, kTrainableClasses.size()> kCardFields{{
    {"spawnMinerBtn", "spawnMinerSlider", "minerCostTxt", "_countSpawnMinerTxt"},
    {"spawnWarriorBtn", "spawnWarriorSlider", "warriorCostTxt", "_countSpawnWarriorTxt"},
    {"spawnRangeBtn", "spawnArcherSlider", "archercostTxt", "_countSpawnArcherTxt"},
    {"spawnKnightsBtn", "spawnKnightsSlider", "knightsCostTxt", "_countSpawnKnightTxt"},
    {"spawnMageBtn", "spawnMageSlider", "mageCostTxt", "_countSpawnMageTxt"},
    {"spawnGiantsBtn", "spawnGiantSlider", "giantCostTxt", "_countSpawnGiantTxt"},
}};

bool IsFirstGame() {
    // The flag is false during the first game and true after it.
    return !GameSave::FirstStartGame;
}

bool IsOffered(ClassType type) {
    // This relies on the order of ClassType: level 1 offers the classes up to Ranger, other levels
    // those up to Knight. The first game offers them all.
    return IsFirstGame() || type <= (CurrentLevel() == 1 ? ClassType::Ranger : ClassType::Knight);
}

}  // namespace

TUSK_COMPONENT(UITutorial);

void UITutorial::Describe(Fields& fields) {
    BattleHud::Describe(fields);
    fields("startGameBtn", startBtn)("speedGameBtn", speedBtn);
    fields("attackBtn", orders.attack)("deffenBtn", orders.defend)("goHomeBtn", orders.retreat);
    fields("AgentBtn", classBoardBtn)("agent", classBoard)("SpellBtn", spellBoardBtn)("spell", spellBoard);
    for (size_t i = 0; i < cardParts.size(); ++i) {
        const auto& [card, slider, cost, count] = kCardFields[i];
        CardParts& parts = cardParts[i];
        fields(card, parts.card)(slider, parts.slider)(cost, parts.costTxt)(count, parts.countTxt);
    }
    fields("pointer", pointer)("tutPopup", tutPopup)("textTutorial", textTutorial);
    fields("sliderPointer", sliderPointer)("txtSliderPointer", txtSliderPointer);
    fields("sliderPointerLeft", sliderPointerLeft)("highlightAliveTut", highlightAliveTut);
    fields("paneltut", paneltut)("panelSpell", panelSpell)("iconBook", iconBook)("Couter", Couter);
}

void UITutorial::OnStart() {
    BattleHud::OnStart();
    Use<EventBus>().Subscribe(GameConstant::TutorialDone, this, [this] { ShowVictory(); });
    GameManager::Instance().SetUpMap();
    SetUpCards();
    // A string and not the bare literal, which g++ 12 at -O2 mistakes for an overlapping copy.
    aliveUnitTxt->text = std::string("0");
    // The scripts open these two later: the speed button with the first attack or at the start of
    // level 2, the spell board when its lesson comes.
    speedBtn->interactable = false;
    spellBoardBtn->interactable = false;
    startBtn->onClick.Connect(this, [this] { OnClickStartBtn(); });
    // Time restarts on the click itself. The guide's holdsTime stays set until its step ends, so
    // the step does not stop time again in between.
    for (const Ref<Button>& order : {orders.attack, orders.retreat})
        order->onClick.Connect(this, [this] { ResumeTime(); });
    if (IsFirstGame()) StartFirstGame();
}

// Training is free in the first game, and knows no discounts in the other two.
void UITutorial::SetUpCards() {
    for (const CardParts& parts : cardParts) {
        const Ref<ClassButton> card = parts.card;
        const BaseStats& stats = *GameManager::Instance().characterBaseData.GetBaseStatsById(card->classType);
        // Training time is capped: a unit that takes 8 seconds takes 3 here, and one that takes 2
        // keeps its 2.
        card->InitData(IsFirstGame() ? 0 : RoundToInt(stats.goldCost),
                       std::min(stats.timeSpawn, kLongestTraining));
        card->button->interactable = false;
        card->button->onClick.Connect(this, [this, card] { OnClickCard(*card); });
        // A class that is not offered is hidden but still joins the barracks, because
        // Guide::AllowTraining looks up the card of every trainable class.
        card->SetActive(IsOffered(card->classType));
        barracks->cards.push_back(card);
    }
}

// Miners are trained one at a time here, and at once when there is nobody on the field.
void UITutorial::OnClickCard(ClassButton& card) const {
    // This comes before the tap is judged, so even a third Warrior tap that the guide swallows
    // sets time running again.
    if (card.classType == ClassType::Warrior || card.classType == ClassType::Ranger) ResumeTime();
    const bool isMiner = card.classType == ClassType::Miner;
    // A Miner tap with one already queued is dropped here, and the guide never hears of it.
    if ((isMiner && card.Queued() > 0) || !guide->AllowsTap(card)) return;
    barracks->Train(card, isMiner && GameManager::Instance().dataInGame->listPlayerUnit.empty());
}

void UITutorial::Deploy(ClassType type) {
    PlacePlayerUnit(type, Recruit::Guided);
}

void UITutorial::StartFirstGame() {
    BeginBattle();
    spellBoardBtn->SetActive(false);
    guide = GetObject().Add<FirstGameGuide>();
    guide->Begin();
}

void UITutorial::OnClickStartBtn() {
    BeginBattle();
    for (int i = 0; i < kGuidedMiners; ++i) PlacePlayerUnit(ClassType::Miner, Recruit::GuidedStarting);
    // Income is a flat 1, without the upgrades that count in an ordinary battle. The first game
    // starts none, as its troops are free.
    StartIncome(1);
    if (CurrentLevel() == 1) {
        guide = GetObject().Add<LevelOneGuide>();
    } else {
        guide = GetObject().Add<LevelTwoGuide>();
    }
    guide->Begin();
}

void UITutorial::MoveSwipeHintToSpellBar(std::string text) const {
    txtSliderPointer->text = std::move(text);
    sliderPointer->SetWorldPosition(sliderPointerLeft->WorldPosition());
    // There its words stand higher, clear of the cards.
    sliderPointer->Find("plate")->position = sliderPointerLeft->Find("plate")->position;
}

void UITutorial::OnFrame() {
    // Checked against the clock every frame, so the panel follows any stop or restart, whoever
    // caused it.
    paneltut->SetActive(Time().scale == 0);
}

void UITutorial::OnDecided() {
    // The guide goes first, since a step still running could open a button again after the locks
    // below. Ending it also kills the delays that would have hidden some of the hints, so they are
    // hidden here.
    guide->End();
    StopTimedSequences();
    orders.Lock();
    for (const Ref<Button>& button : {speedBtn, classBoardBtn, spellBoardBtn}) button->interactable = false;
    for (const Ref<Object>& hint :
         {sliderPointer, sliderPointerLeft, highlightAliveTut, panelSpell, iconBook}) {
        hint->SetActive(false);
    }
}

}  // namespace tusk
