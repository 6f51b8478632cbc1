// Feeds the framework's parsers whatever libFuzzer makes up. TUSK_FUZZ names the parser; any crash,
// sanitizer report, hang or broken promise below is a finding. See docs/framework.md.
#include <fmt/format.h>
#include <cmath>
#include <cstring>

#include <fstream>

#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "engine/core/log.h"
#include "framework/data/data_manager.h"
#include "framework/data/record_data.h"
#include "framework/device/game_utils.h"
#include "framework/math/colors.h"
#include "framework/math/math_helper.h"
#include "framework/network/web_request.h"
#include "framework/numbers/big_number.h"
#include "framework/savers/binary_saver.h"
#include "framework/savers/data_saver.h"
#include "framework/savers/player_prefs_saver.h"
#include "framework/text/dates.h"
#include "framework/text/items_json.h"
#include "framework/text/misc_helper.h"
#include "framework/text/ui_extension.h"
#include "platform/device.h"
#include "platform/local_services.h"
#include "platform/preferences.h"
#include "support/stored_item.h"

// The shared {fmt} was built by g++, whose name for this instantiation clang does not ask for.
template void fmt::detail::vformat_to<char>(fmt::detail::buffer<char>&, fmt::string_view,
                                            fmt::basic_format_args<fmt::buffer_context<char>>,
                                            fmt::detail::locale_ref);

namespace tusk::framework {
namespace {

// Ends the process on a broken promise, because libFuzzer takes an abort as a crash and keeps the
// input that caused it. Unlike assert, it also works in a build with NDEBUG.
void Require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

/// A world such as a test has: nothing is kept, and the calendar stands at noon on 1 March 2026.
struct Sandbox {
    // The members are made before this body runs, so the world exists by the time its services are
    // set up.
    Sandbox() {
        world.Provide(Preferences::InMemory());
        Use<Calendar>().Set({2026, 3, 1, 12});
        ProvideLocalServices(folder, Timing::Simulated);
    }

    // Opened at the first call and then lent by reference to each Sandbox, so the content is
    // loaded once per process and not once per input.
    static Content& SharedContent() {
        static const std::unique_ptr<Content> content = OpenShippedContent();
        return *content;
    }

    // One folder per process, not per input, so a file written for one input can still be there
    // for the next. mkdtemp fills in the X's in place, which is why the pattern is a string that
    // can be written to.
    static std::string Folder() {
        static const std::string path = [] {
            std::string pattern = "/tmp/tusk-fuzz-XXXXXX";
            return std::string(mkdtemp(pattern.data()));
        }();
        return path;
    }

    std::string folder = Folder();
    World world{SharedContent()};
};

/// The text up to the first line end, and the rest.
std::pair<std::string, std::string> Halves(const std::string& text) {
    const size_t end = text.find('\n');
    // Without a line end the rest is empty, which ends the loops that keep splitting what is left.
    // The line end itself belongs to neither half.
    if (end == std::string::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

template <class T>
T Take(std::string_view& bytes) {
    // Starts as zero, so a short input is filled up: an int taken from three bytes has 0 as its
    // fourth. Copying avoids reading from an unaligned address, and needs a T that is trivially
    // copyable. Each call moves the view on, so the order of calls decides which bytes a value
    // gets.
    T value{};
    const size_t size = std::min(sizeof(T), bytes.size());
    std::memcpy(&value, bytes.data(), size);
    bytes.remove_prefix(size);
    return value;
}

using sample::Item;

/// A saver's stored text, read by every kind of leaf.
void FuzzSaver(const std::string& text) {
    const Sandbox sandbox;
    // Text that does not parse is let go; text that does must give equal entries after being
    // written and read again.
    if (const auto entries = ReadKeyValues(text)) {
        Require(ReadKeyValues(WriteKeyValues(*entries)) == entries, "entries survive being written");
    }
    // Stored before the saver and the leaves are made, so that they start from this text and not
    // from an empty store.
    Use<Preferences>().Set("main", text);
    DataSaver& saver = *DataSaverContainer::CreateSaver("main");
    auto& manager = World::Current().CreateObject("data").Add<DataManager>();
    auto group = manager.AddMainDataGroup(std::make_shared<DataGroup>(4), saver);
    group->AddData(std::make_shared<IntegerData>(0, 1));
    group->AddData(std::make_shared<LongData>(1));
    group->AddData(std::make_shared<FloatData>(2));
    group->AddData(std::make_shared<BoolData>(3));
    group->AddData(std::make_shared<StringData>(4));
    group->AddData(std::make_shared<DateTimeData>(5));
    group->AddData(std::make_shared<ListData<int>>(6));
    group->AddData(std::make_shared<ObjectData<Item>>(7));
    group->AddData(std::make_shared<BigNumberData>(8));
    auto inventory = group->AddData(std::make_shared<InventoryData<Item>>(9));
    manager.Init();
    Item item;
    inventory->Insert(item);
    group->CleanData();
    manager.Save(true);
    (void)saver.GetCurrentData();
    manager.Reload(true);
}

/// Dotted keys, a line each, must sort in a strict weak order.
void FuzzKeys(const std::string& text) {
    std::vector<std::string> keys;
    // Six keys at the most keep the triple loop below to 216 rounds.
    for (std::string rest = text; !rest.empty() && keys.size() < 6;) {
        auto [key, after] = Halves(rest);
        keys.push_back(key);
        rest = after;
    }
    for (const auto& a : keys) {
        Require(!IsKeyBefore(a, a), "no key is before itself");
        for (const auto& b : keys) {
            Require(!(IsKeyBefore(a, b) && IsKeyBefore(b, a)), "keys are not before each other");
            for (const auto& c : keys) {
                // Two keys are equal when neither is before the other. Sorting relies on this
                // being transitive as well as on the order itself.
                const bool equalAB = !IsKeyBefore(a, b) && !IsKeyBefore(b, a);
                const bool equalBC = !IsKeyBefore(b, c) && !IsKeyBefore(c, b);
                const bool equalAC = !IsKeyBefore(a, c) && !IsKeyBefore(c, a);
                if (IsKeyBefore(a, b) && IsKeyBefore(b, c))
                    Require(IsKeyBefore(a, c), "before is transitive");
                if (equalAB && equalBC) Require(equalAC, "equal is transitive");
            }
        }
    }
}

/// A .sav file as it may be found on the disk.
void FuzzSavFile(const std::string& bytes) {
    const Sandbox sandbox;
    // Written without BinarySaver, so that LoadBinary meets bytes of any shape. The stream is a
    // temporary and closes at the end of the statement, before the file is read.
    std::ofstream(Use<DataFolder>().path + "/found.sav", std::ios::binary) << bytes;
    const std::string data = BinarySaver::LoadBinary("found");
    Require(data.empty() || bytes.find(data) != std::string::npos, "what is read is in the file");
    BinarySaver::SaveBinary(bytes, "again");
    Require(BinarySaver::LoadBinary("again") == bytes, "what is saved is read back");
    // Here the input serves as the name and the content is empty. Deleting the file at once keeps
    // such names from piling up in the shared folder.
    if (BinarySaver::IsValidName(bytes)) {
        BinarySaver::SaveBinary("", bytes);
        BinarySaver::DeleteFile(bytes);
    }
}

/// An export, taken back by the savers, the data store and the backup.
void FuzzImport(const std::string& text) {
    const Sandbox sandbox;
    DataSaver& saver = *DataSaverContainer::CreateSaver("main");
    // Key 4.0 is leaf 0 of group 4. The stored 1 differs from the leaf's default of 7, so a failed
    // import that reset the leaf would be noticed.
    saver.Set("4.0", "1");
    saver.Save();
    auto& manager = World::Current().CreateObject("data").Add<DataManager>();
    auto group = manager.AddMainDataGroup(std::make_shared<DataGroup>(4), saver);
    auto leaf = group->AddData(std::make_shared<IntegerData>(0, 7));
    manager.Init();

    const std::string before = DataSaverContainer::GetAllData();
    if (!manager.Import(text)) {
        Require(DataSaverContainer::GetAllData() == before, "a failed import changes nothing");
        Require(leaf->Value() == 1, "a failed import keeps the values");
    }
    const std::string path = sandbox.folder + "/backup.json";
    std::ofstream(path, std::ios::binary) << text;
    DataSaverContainer::RestoreData(path);

    // The same text now takes the place of what PlayerPrefsSaver stores, and is read as each kind
    // of value before one is set and saved.
    Use<Preferences>().Set(std::string(PlayerPrefsSaver::KEY), text);
    (void)PlayerPrefsSaver::GetString("a");
    (void)PlayerPrefsSaver::GetNumber("a");
    (void)PlayerPrefsSaver::GetBoolean("a");
    (void)PlayerPrefsSaver::GetVector3("a");
    PlayerPrefsSaver::Set("a", Vec2(1, 2));
    PlayerPrefsSaver::SaveAll();
}

// Sends one number through texts, conversions and arithmetic. The results are thrown away: only a
// crash, a hang or a sanitizer report counts here.
void Exercise(BigNumberBeta number) {
    (void)number.GetString(false);
    (void)number.GetNotationString();
    (void)number.GetKKKString();
    (void)number.ToInt();
    (void)number.ToLong();
    (void)BigNumberBeta::Sqrt(number).ToString();
    (void)(number * number).ToString();
    (void)(number / 7).ToString();
    (void)(number % 7).ToString();
    (void)(number - 1).CompareTo(number);
}

/// Big numbers from texts and from any float, and the helpers' texts.
void FuzzNumber(const std::string& text) {
    const Sandbox sandbox;
    const LogCapture quiet;
    Exercise(BigNumberBeta(text));
    (void)BigNumberHelper::ToNotation(text, 3);
    (void)BigNumberHelper::ToKKKNumber(text, 3);
    (void)BigNumberBeta::GetPowFromUnit(text);
    (void)BigNumberBeta(Decimal(2), text).ToString();

    // The input is read a second time as raw bytes, first the double, then the float, then the
    // int. Any bit pattern can come up, NaN and infinities included.
    std::string_view bytes = text;
    const auto real = Take<double>(bytes);
    const auto single = Take<float>(bytes);
    const auto power = Take<int>(bytes);
    Exercise(BigNumberBeta(real));
    Exercise(BigNumberBeta(single));
    Exercise(BigNumberBeta(BigNumberAlpha(single, power)));
    (void)BigNumberBeta(power).Pow(single).ToString();
    (void)BigNumberBeta::Lg(BigNumberBeta(text), single).ToString();
    (void)BigNumberBeta::Random(BigNumberBeta(real), BigNumberBeta(power)).ToString();
    (void)BigNumberHelper::ToKKKNumber(single, power % 20);
    (void)BigNumberHelper::GetLength(single);
    (void)BigNumberBeta::GetLength(real);
    (void)MathHelper::Round(single, power % 40);
    (void)MathExtension::ToPositiveAngle(single);
    (void)MathExtension::ToBinary(power, power);
    const std::array weights{single, static_cast<float>(real), 1.f};
    (void)Randomize::GetRandomIndexOfChances(std::span<const float>(weights));
}

void FuzzColour(const std::string& text) {
    const LogCapture quiet;
    const Color colour = ColorHelper::HexToColor(text);
    // Compares colours and not texts, since one colour may be written in several ways.
    Require(ColorHelper::HexToColor(ColorExtension::ToRGBAHexString(colour)) == colour,
            "a colour's text reads back");
}

/// Dates in every form the framework reads, and patterns of any shape.
void FuzzDate(const std::string& text) {
    const Sandbox sandbox;
    const LogCapture quiet;
    (void)UIExtension::DateTimeToDate(text);
    (void)UIExtension::BadDateToGoodDate(text);
    (void)GameUtils::StringServerToDate(text);
    (void)LeafCodec<std::optional<DateTime>>::Read(text);
    // The first line is the pattern and the rest is the date. A moment is written out only with
    // the pattern that has just read it.
    const auto [pattern, date] = Halves(text);
    if (const auto moment = ParseDate(date, pattern)) (void)FormatDate(*moment, pattern);
}

class Cipher final : public IEncryption {
public:
    std::string Encrypt(const std::string& text) override { return text; }
    // Throws on an odd length and otherwise returns the second half, so ab{} becomes {}. The input
    // alone decides whether decryption fails, and the fuzzer can still shape the text that goes on
    // to be parsed.
    std::string Decrypt(const std::string& text) override {
        if (text.size() % 2) throw std::runtime_error("odd");
        return text.substr(text.size() / 2);
    }
};

/// A server's reply, with any code and error.
void FuzzReply(const std::string& bytes) {
    std::string_view rest = bytes;
    // Bit 0 fixes the status at 200; without it the next two bytes give the status, which may be
    // negative. Bit 1 adds an error and bit 2 asks for decryption. A first byte of 5 thus means
    // status 200, no error and an encrypted body.
    const auto flags = Take<std::uint8_t>(rest);
    Http::Reply reply;
    reply.status = flags & 1 ? 200 : Take<std::int16_t>(rest);
    if (flags & 2) reply.error = "timed out";
    reply.body = rest;
    int answers = 0;
    WebRequest(std::make_shared<Cipher>())
        .HandlePost(
            reply, [&](const auto&) { ++answers; }, flags & 4);
    // The count is read right away, so HandlePost has to answer before it returns, whatever stage
    // the reply fails at.
    Require(answers == 1, "a reply is answered once");
}

/// The small text helpers.
void FuzzText(const std::string& text) {
    const LogCapture quiet;
    const auto [number, rest] = MiscHelper::SeparateStringAndNum(text);
    // The number is one unbroken piece of the text. The other part may be joined from both sides
    // of it, so it is not looked for.
    Require(text.find(number) != std::string::npos, "the number is in the text");
    (void)UIExtension::ToPrint(text);
    (void)UIExtension::EncodeString(text);
    (void)UIExtension::RemoveSign4VietnameseString(text);
    std::vector<std::string> parts;
    for (std::string left = text; !left.empty() && parts.size() < 8;) {
        auto [part, after] = Halves(left);
        parts.push_back(part);
        left = after;
    }
    (void)UIExtension::toJSON(parts);
    (void)UtilityModule::JsonHelper::FromJson<int>(text);
    (void)UtilityModule::JsonHelper::RemoveItems(text);
    (void)ParseInvariant<int>(text);
    (void)ParseInvariant<float>(text);
    (void)ParseInvariant<std::int64_t>(text);
    (void)ParseInvariant<bool>(text);
    std::string_view bytes = text;
    (void)UIExtension::IntoNumberText(Take<std::int64_t>(bytes));
}

using Target = void (*)(const std::string&);

// Looks the parser up once and keeps it, as this is called for each input. A missing variable
// counts as an empty name, and a name not in the table ends the process with code 2.
Target Chosen() {
    static const Target target = [] {
        const char* name = std::getenv("TUSK_FUZZ");
        const std::map<std::string, Target, std::less<>> targets{
            {"saver", FuzzSaver},   {"keys", FuzzKeys},     {"sav", FuzzSavFile},
            {"import", FuzzImport}, {"number", FuzzNumber}, {"colour", FuzzColour},
            {"date", FuzzDate},     {"reply", FuzzReply},   {"text", FuzzText}};
        const auto found = targets.find(name ? name : "");
        if (found == targets.end()) {
            std::fprintf(stderr,
                         "Set TUSK_FUZZ to saver, keys, sav, import, number, colour, date, reply or text\n");
            std::exit(2);
        }
        return found->second;
    }();
    return target;
}

}  // namespace
}  // namespace tusk::framework

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tusk::SetLogLevel(tusk::LogLevel::Error);
    // Called for its check alone: a wrong name stops the program here, before the first input.
    tusk::framework::Chosen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const tusk::LogCapture quiet;
    // The size is passed along, so zero bytes inside the input do not cut the text short.
    tusk::framework::Chosen()(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
