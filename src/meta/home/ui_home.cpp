/*
 * Wires up the main menu and decides from the save what it shows. OnCreate connects the buttons
 * once, while OnEnable runs at each opening: it settles the tutorial flag, sets the buttons and
 * balances, and then may raise an unlock notice or the request for a rating. FirstStartGame
 * divides new players from the rest, since until it is set most of the menu is hidden and the map
 * button leads to the tutorial.
 */
#include "meta/home/ui_home.h"

#include <charconv>

#include "battle/game_manager.h"
#include "engine/content/fields.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"
#include "foundation/game_save.h"
#include "meta/home/popup_notification.h"
#include "meta/quests/daily_quests.h"
#include "meta/rating/rating.h"
#include "meta/shop/ui_shop_gem.h"

namespace tusk {

TUSK_COMPONENT(UIHome);

namespace {

constexpr float kLoginCountsAfter = 1;

/// The remote setting decides, once for each installation, whether the tutorial is skipped.
void AdoptRemoteTutorialSetting() {
    if (GameSave::IsCheckTutorialConfig) return;
    // The answer and the mark that it has been taken are saved together, so a kill cannot leave
    // the setting marked as checked but not adopted.
    GameSave::Atomically([] {
        GameSave::IsCheckTutorialConfig = true;
        GameSave::IsDoneTutorial = GameManager::IsDoneTutorial();
    });
}

}  // namespace

void UIHome::Describe(Fields& fields) {
    fields("mapBtn", mapBtn)("settingBtn", settingBtn)("shopSpellBtn", shopSpellBtn);
    fields("technologyBtn", technologyBtn)("upgradeCharacterBtn", upgradeCharacterBtn);
    fields("classInformationBtn", classInformationBtn)("shopGemBtn", shopGemBtn)("shopGemBtn2", shopGemBtn2);
    fields("coinBtn", coinBtn)("gemBtn", gemBtn)("coinTxt", coinTxt)("gemTxt", gemTxt);
    fields("starterPackBtn", starterPackBtn)("starterPackBtn1", starterPackBtn1);
    fields("LuckyWheel", LuckyWheel)("battlePassBtn", battlePassBtn)("applyBtn", applyBtn)("hackLv", hackLv);
    fields("menuBoard", menuBoard)("freeGem", freeGem)("coinInfo", coinInfo);
    fields("developerTools", developerTools);
    fields("settingPopup", settingPopup)("luckywhell", luckywhell);
    fields("starterPackPopup", starterPackPopup)("uiRating", uiRating)("ratingPopup", ratingPopup);
    fields("shopGemPopup", shopGemPopup)("notificationPopup", notificationPopup);
}

void UIHome::OnCreate() {
    mapBtn->onClick.Connect(this, [this] { GoToBattle(); });
    LoadOnClick(*shopSpellBtn, "ShopSpell");
    LoadOnClick(*technologyBtn, "Technology");
    LoadOnClick(*upgradeCharacterBtn, "CharacterUpgrade");
    LoadOnClick(*battlePassBtn, "BattlePass");
    LoadOnClick(*classInformationBtn, "ClassInformation");
    // A second handler beside the one that loads the screen, so one click does both.
    classInformationBtn->onClick.Connect(this, [] { GameManager::Instance().dataInGame->loadscene = false; });

    ShowOnClick(*settingBtn, settingPopup);
    ShowOnClick(*LuckyWheel, luckywhell);
    for (const auto& button : {starterPackBtn, starterPackBtn1}) ShowOnClick(*button, starterPackPopup);
    for (const auto& button : {shopGemBtn, shopGemBtn2, gemBtn, coinBtn})
        ShowOnClick(*button, shopGemPopup->GetObject());
    // The loop above has already made coinBtn open the shop, and this adds the choice of the coin
    // tab. The other three buttons leave the tab alone.
    coinBtn->onClick.Connect(this, [this] { shopGemPopup->SelectTab(UIShopGem::kCoinTab, false); });

    developerTools->SetActive(Use<Input>().devMode);
    applyBtn->onClick.Connect(this, [this] { ApplyDeveloperLevel(); });
}

void UIHome::OnEnable() {
    // BgStartGame reads IsDoneTutorial when it starts, so the flag has to be settled here, on
    // being enabled.
    AdoptRemoteTutorialSetting();
    ShowButtonStatus();
    UpdateCoin();
    UpdateGem();
    MusicManager::Instance().PlayMusic(MusicDB::Instance().Music_BG);
    // Brings time back to normal speed, whatever the screen before left it at.
    Time().scale = 1;
    ShowUnlockNotice();
    OfferRating();
}

void UIHome::OfferStarterPack(bool offered) {
    starterPackBtn->SetActive(offered);
    starterPackBtn1->SetActive(offered);
}

void UIHome::GoToBattle() {
    // StartBattle stops the music itself. The way to the map has to do so on its own.
    if (!GameSave::FirstStartGame) return StartBattle(0, "Tutorial");
    World::Current().LoadScreen("MapSelect");
    MusicManager::Instance().StopMusic();
}

void UIHome::ApplyDeveloperLevel() {
    const std::string& typed = hackLv->Value();
    const char* const last = typed.data() + typed.size();
    int level = 0;
    const auto [end, error] = std::from_chars(typed.data(), last, level);
    // The whole text must be a number: "12" passes, while "12a" stops at the letter, and an empty
    // or too large entry gives an error. In those cases the level stays as it was.
    if (error != std::errc{} || end != last) return;
    GameSave::PlayerLevel = level;
    // Loading Home again makes everything that depends on the level be worked out anew.
    World::Current().LoadScreen("Home");
}

void UIHome::ShowButtonStatus() {
    const bool started = GameSave::FirstStartGame;
    // A new player's first battle starts from here, and its art is made ready while there is time.
    if (PrepareArt* prepare = Get<PrepareArt>()) prepare->SetEnabled(!started);
    for (const auto& object : {menuBoard, freeGem, coinInfo}) object->SetActive(started);
    for (const auto& button : {LuckyWheel, shopGemBtn2, battlePassBtn}) button->SetActive(started);
    // Runs at every opening of Home, not just the first of the day, and reports after one second.
    if (started)
        tween::Delay(this, kLoginCountsAfter, [] { SaveMissionDailyQuest::Instance().upmissionfirstGame(); });
    OfferStarterPack(started && !GameSave::IsCollectStarterPack);

    // A screen opens only once its notice has been closed.
    notificationPopup->techBtn->SetLocked(!GameSave::IsUnlockTechnology || !GameSave::IsFirstShowTechnology);
    // Both flags are needed. A screen that is unlocked but whose notice has not been closed stays
    // locked here, and PopupNotification reveals it later.
    notificationPopup->upgradeBtn->SetLocked(!GameSave::IsUnlockCharacterUpgrade ||
                                             !GameSave::IsFirstShowCharacterUpgrade);
}

void UIHome::ShowUnlockNotice() {
    // One notice at a time, technology first. A player at level 3 who has seen neither gets the
    // class upgrade at a later opening, after closing this one.
    if (!GameSave::IsFirstShowTechnology && GameSave::PlayerLevel > 1) {
        notificationPopup->Show(Notice::Technology);
    } else if (!GameSave::IsFirstShowCharacterUpgrade && GameSave::PlayerLevel > 2) {
        notificationPopup->Show(Notice::ClassUpgrade);
    }
}

void UIHome::OfferRating() {
    // Asks only when the last result held by the GameManager is a win.
    if (!GameSave::IsCanShowRatingPopup || GameSave::IsRatingDone || !GameManager::Instance().isWinning)
        return;
    uiRating->SetActive(true);
    ratingPopup->SetActive(true);
}

}  // namespace tusk
