/*
 * Shows the base stats of the unit classes on pages that scroll, with a row of tabs to choose
 * between them. A tab's tap goes to Select, which only moves the scroller; the scroller's page
 * signal then marks the tab. Swipes and taps therefore mark tabs by the same path. Each page fills
 * in its own texts when it is created.
 */
#include "meta/classes/ui_class_information.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/scroll_view.h"

namespace tusk {

TUSK_COMPONENT(ClassInformationButton);
TUSK_COMPONENT(ClassPage);
TUSK_COMPONENT(UIClassInformation);

void ClassInformationButton::Describe(Fields& fields) {
    fields("id", id)("btn", btn)("unselectedImg", unselectedImg)("uiClassInformation", uiClassInformation);
}

void ClassInformationButton::OnCreate() {
    // The button's id is used directly as the page number, so ids must follow the order of the
    // pages.
    btn->onClick.Connect(this, [this] { uiClassInformation->Select(id); });
}

void ClassPage::Describe(Fields& fields) {
    fields("classType", classType)("figure", figure)("tricks", tricks)("auraTxt", auraTxt);
    fields("healthTxt", healthTxt)("attackTxt", attackTxt)("speedTxt", speedTxt);
    fields("costTxt", costTxt)("trainingTxt", trainingTxt)("valueTxt", valueTxt);
}

// classType must have a row in both the base stats and the class buffs, as both results are
// dereferenced. The format drops trailing zeros: 12.0 reads 12, and 1.5 stays 1.5.
void ClassPage::OnCreate() {
    const GameManager& manager = GameManager::Instance();
    const BaseStats& stats = *manager.characterBaseData.GetBaseStatsById(classType);
    healthTxt->text = fmt::format("{:g}", stats.baseHp);
    attackTxt->text = fmt::format("{:g}", stats.damage);
    speedTxt->text = fmt::format("{:g}", stats.moveSpeed);
    costTxt->text = fmt::format("{:g}", stats.goldCost);
    trainingTxt->text = fmt::format("{:g} s", stats.timeSpawn);
    valueTxt->text = std::to_string(stats.spawnValue);
    auraTxt->text = manager.classBuffData.GetClassBuffByType(classType)->description;
}

// Cycles through the tricks without end, so three tricks play as 0, 1, 2, 0. With an empty list it
// finishes at once, which also avoids a remainder by zero.
Routine ClassPage::ShowOff() {
    constexpr float kSecondsBetweenTricks = 3.5f;
    for (size_t turn = 0; !tricks.empty(); ++turn) {
        co_await WaitRealSeconds(kSecondsBetweenTricks);
        figure->Play(tricks[turn % tricks.size()], false);
        // The trick plays once, so a looping idle is queued to follow it until the next turn.
        figure->Queue("idle", true);
    }
}

void UIClassInformation::Describe(Fields& fields) {
    fields("scrollSnap", scrollSnap)("backBtn", backBtn)("listBtn", listBtn);
}

void UIClassInformation::OnCreate() {
    // Marked by hand because the page signal is connected only after the first jump.
    MarkTab(0);
    scrollSnap->GoToPage(0, false);
    scrollSnap->onPageChanged.Connect(this, [this](int page) { MarkTab(page); });
    backBtn->onClick.Connect(this, [] {
        // The way back depends on loadscene: the map selection if it is set, and otherwise the
        // home screen.
        World::Current().LoadScreen(GameManager::Instance().dataInGame->loadscene ? "MapSelect" : "Home");
    });
}

void UIClassInformation::Select(int page) {
    scrollSnap->GoToPage(page);
}

void UIClassInformation::MarkTab(int page) {
    // Every tab is told the page, so the one left behind can clear its mark.
    for (const auto& tab : listBtn) tab->ShowSelection(page);
}

}  // namespace tusk
