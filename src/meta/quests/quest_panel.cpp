/*
 * Shows the daily quests and pays for them. The panel makes the rows, and each row looks its quest
 * up by number in SaveMissionDailyQuest whenever it draws or is clicked. Both ways to claim,
 * directly or for an ad, set a flag on the quest and meet in checkClaim, which saves, counts the
 * claim and grants the prize together. ShowPayment then redraws the whole panel, and enough claims
 * let rewardDaily open the chest once until the daily reset.
 */
#include "meta/quests/quest_panel.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "foundation/game_save.h"
#include "services/ads/ads_helper.h"

namespace tusk {
namespace {

constexpr int kQuestsShown = 7;
constexpr int kClaimsForChest = 6;
// QuestDone stops rising here, though later claims still pay their gifts.
constexpr int kClaimsCounted = 8;
constexpr int kChestGems = 250;

/// No quest pays a boss's summons.
bool PaysSpell(const Gift& gift) {
    // This goes by the order of SpellType: SkeletonBoss and whatever comes after it count as no
    // spell.
    return gift.spell < SpellType::SkeletonBoss;
}

Prize PrizeOf(const Gift& gift) {
    Prize prize{.coins = gift.Coin, .gems = gift.Gem};
    if (PaysSpell(gift)) prize.spells.push_back(gift.spell);
    return prize;
}

bool CanOpenChest() {
    return GameSave::QuestDone >= kClaimsForChest && !GameSave::DonerewanDailyQuest;
}

}  // namespace

TUSK_COMPONENT(UidailyQuest);

void UidailyQuest::Describe(Fields& fields) {
    fields("missionobj", missionobj)("TfmissionDay", TfmissionDay)("TfmissionWeek", TfmissionWeek);
    fields("back", back)("reward", reward)("dailyquest", dailyquest)("Home", Home)("progess", progess);
    fields("chest", chest)("chestOpen", chestOpen)("chestReady", chestReady)("chestBar", chestBar);
}

void UidailyQuest::OnCreate() {
    Singleton::OnCreate();
    AddRows(*TfmissionDay);
    AddRows(*TfmissionWeek);
    back->onClick.Connect(this, [this] { backHome(); });
    chest->onClick.Connect(this, [this] { rewardDaily(); });
}

// Called for both the day and the week list, so each quest gets two rows. The numbers start at 1
// and are matched against numberMission, not against a place in the list.
void UidailyQuest::AddRows(Object& parent) {
    for (int number = 1; number <= kQuestsShown; ++number) {
        rows.emplace_back(Instantiate(missionobj, &parent).Get<QuestMission>())->Init(number, *this);
    }
}

void UidailyQuest::OnEnable() {
    progess->text = fmt::format("{}/{}", GameSave::QuestDone.Get(), kClaimsForChest);
    checkchest();
    RefreshRows();
}

void UidailyQuest::RefreshRows() const {
    for (const Ref<QuestMission>& row : rows) row->Refresh();
}

void UidailyQuest::ShowPayment(const Prize& prize) {
    progess->text = fmt::format("{}/{}", GameSave::QuestDone.Get(), kClaimsCounted);
    checkchest();
    RefreshRows();
    reward->Show(prize);
}

// With 6 claims and the reward not yet taken, the chest can be clicked and looks ready. Taking the
// reward swaps the button for the open chest, which stays until LoadOrReset clears the flag on a
// new day.
void UidailyQuest::checkchest() const {
    chest->interactable = CanOpenChest();
    chestReady->SetActive(CanOpenChest());
    chest->SetActive(!GameSave::DonerewanDailyQuest);
    chestOpen->SetActive(GameSave::DonerewanDailyQuest);
    chestBar->SetMax(kClaimsForChest);
    chestBar->SetValue(static_cast<float>(GameSave::QuestDone));
}

void UidailyQuest::rewardDaily() const {
    if (!CanOpenChest()) return;
    const Prize prize{.gems = kChestGems};
    // The flag and the gems are saved as one, so the chest cannot pay and still count as closed.
    GameSave::Atomically([&] {
        GameSave::DonerewanDailyQuest = true;
        prize.Grant();
    });
    checkchest();
    reward->Show(prize);
}

void UidailyQuest::backHome() const {
    dailyquest->SetActive(false);
    Home->SetActive(true);
}

TUSK_COMPONENT(QuestMission);

void QuestMission::Describe(Fields& fields) {
    fields("icon", icon)("textnumberMission", textnumberMission);
    fields("progessMission", progessMission)("txtprogess", txtprogess);
    fields("imageGift", imageGift)("numberGift", numberGift);
    fields("coinPicture", coinPicture)("gemPicture", gemPicture);
    fields("Go", Go)("Claim", Claim)("ClaimAds", ClaimAds)("done", done)("done1", done1);
}

void QuestMission::Init(int numberMission, UidailyQuest& owner) {
    ID = numberMission;
    panel = owner;
    Go->onClick.Connect(this, [this] { btnGo(); });
    Claim->onClick.Connect(this, [this] { btnClaim(); });
    ClaimAds->onClick.Connect(this, [this] { btnAdsClaim(); });
}

// A row whose number has no quest today hides itself, and the click handlers rely on that, since
// they use FindQuest's result unchecked.
void QuestMission::Refresh() const {
    const Quest* quest = FindQuest();
    SetActive(quest != nullptr);
    if (!quest) return;
    const DailyMission& goal = quest->dailymission.front();
    const Gift& gift = quest->gifts.front();
    const bool finished = goal.IsMet() && gift.Claim && gift.ClaimAds;

    if (const Quest* row = SaveMissionDailyQuest::Instance()._Listmission.missiondaily(ID))
        icon->picture = row->icon;
    textnumberMission->text =
        fmt::format("Mission {}: {}({} /{})", ID, quest->nameMission, goal.currentCoutMission, goal.coutMax);
    progessMission->SetMax(static_cast<float>(goal.coutMax));
    progessMission->SetValue(static_cast<float>(goal.currentCoutMission));
    // Rounding down keeps 100% for a goal that is met: 199 of 200 is 99.5% and shows as 99%.
    txtprogess->text = fmt::format("{:.0f}%", std::floor(progessMission->Fraction() * 100));
    ShowGift(gift);

    // At most one button shows at a time: Go until the goal is met, then Claim, then ClaimAds, and
    // none once both flags are set.
    Go->SetActive(!goal.IsMet());
    Claim->SetActive(goal.IsMet() && !gift.Claim);
    ClaimAds->SetActive(goal.IsMet() && gift.Claim && !gift.ClaimAds);
    txtprogess->SetActive(!finished);
    done->SetActive(finished);
    done1->SetActive(finished);
}

// One picture stands for the gift, a spell before gems and gems before coins. A gift of 5 gems and
// 100 coins shows the 5 gems, while PrizeOf carries both.
void QuestMission::ShowGift(const Gift& gift) const {
    numberGift->SetActive(!PaysSpell(gift));
    if (PaysSpell(gift)) {
        imageGift->picture = GameManager::Instance().spellSupport.GetSpellDataByType(gift.spell)->icon;
    } else {
        imageGift->picture = gift.Gem > 0 ? gemPicture : coinPicture;
        numberGift->text = std::to_string(gift.Gem > 0 ? gift.Gem : gift.Coin);
    }
}

void QuestMission::btnGo() const {
    PlaySound(&MusicDB::button2);
    World::Current().LoadScreen(FindQuest()->dailymission.front().SceneSelection);
}

void QuestMission::btnClaim() const {
    // The exchange sets the flag and returns its old value, so a second click, or one on the
    // quest's other row, ends here. checkClaim saves the flag along with the prize.
    if (std::exchange(FindQuest()->gifts.front().Claim, true)) return;
    PlaySound(&MusicDB::button2);
    checkClaim();
}

void QuestMission::btnAdsClaim() const {
    // Asking uses the offer up, however the ad ends.
    if (std::exchange(FindQuest()->gifts.front().ClaimAds, true)) return;
    // Saved before the ad starts, so restarting the app during the ad does not bring the offer
    // back.
    SaveMissionDailyQuest::Instance().Store();
    PlaySound(&MusicDB::button2);
    AdsHelper::__ShowVideoRewardedAd(this, "btnAdsClaim", [this](bool earned) { AdsRewarn(earned); });
    panel->RefreshRows();
}

void QuestMission::AdsRewarn(bool earned) const {
    if (!earned) return;
    // The watched ad is itself a deed, so it may also advance a quest that asks for ads.
    SaveMissionDailyQuest::Instance().upmissionads();
    checkClaim();
}

// Pays the full gift on either route, so one quest can pay twice and add two claims: from 3, a
// claim and its ad lead to 5. The save comes before the popup, which only reports what was
// granted.
void QuestMission::checkClaim() const {
    const Prize prize = PrizeOf(FindQuest()->gifts.front());
    GameSave::Atomically([&] {
        SaveMissionDailyQuest::Instance().Store();
        if (GameSave::QuestDone < kClaimsCounted) GameSave::QuestDone += 1;
        prize.Grant();
    });
    panel->ShowPayment(prize);
}

}  // namespace tusk
