/*
 * Checks the settings DataManager keeps in a preference store, where a value is guarded by a
 * checksum under its key plus "CK", made from the value's text, an install secret and the key.
 * Most tests use an in-memory store and a scripted random draw, so the secret and its checksums
 * are known in advance; others go through SQLite files, one of them killing a writing process over
 * and over. The store, the secret source and the decimal separator are process-wide, so a test
 * installs its own objects and must detach them before they are destroyed.
 */
#include "../engine/temporary_directory.h"

#include "data/data_manager.h"
#include "data/decimal_separator.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/platform_services.h"
#include "engine/random.h"
#include "engine/recording_platform.h"
#include "engine/scripted_random_source.h"
#include "engine/seeded_random_source.h"
#include "engine/sqlite_preference_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Checksums in this file were computed outside the game, with the install secret drawn from the
// integer 424242:
//   SECRET=$(printf '%s' 424242 | openssl sha1 -binary | base64)
//   printf '%s' "1${SECRET}MusicfS" | openssl sha1 -binary | base64
constexpr const char* kSecret = "1+Dlk+9QsFeHx/SLklit4BbJM+g=";
constexpr const char* kMusicOneChecksum = "6MInFinFWMXy9TcADTDtQaYswRY=";
// Made from the value spelled "0,25"; the same float spelled with a point has a different
// checksum.
constexpr const char* kScrollQuarterCommaChecksum = "0ICQ6cmni0TG67QTufuO4sWEjAU=";

class DataManagerTest : public testing::Test {
protected:
    // Queues the draw that kSecret is derived from. Installing the source and the store draws
    // nothing yet: that waits for the first access to a setting.
    DataManagerTest()
    {
        random.PushInt(424242);
        DataManager::SetSecretSource(&random);
        DataManager::SetStore(&store);
    }
    // This body runs before the members are destroyed, so DataManager lets go of the store and the
    // source while both still exist. The separator is put back because some tests set a comma,
    // which would change later float checksums.
    ~DataManagerTest() override
    {
        DataManager::SetStore(nullptr);
        DataManager::SetSecretSource(nullptr);
        DecimalSeparator::Set('.');
    }

    // A valid entry reads back as itself even when the caller offers another fallback.
    bool HasValidIntEntry(const std::string& key, int value)
    {
        // The raw value is compared first, because a read that rejects an entry rewrites it. Leer
        // is then offered value + 1, so only an entry whose checksum holds gives value back: for 0
        // the fallback would be 1. The value must be below INT_MAX for the sum not to overflow.
        return store.HasKey(key) && store.GetInt(key) == value &&
               DataManager::Leer(key, value + 1) == value;
    }

    engine::MemoryPreferenceStore store;
    engine::ScriptedRandomSource random;
    engine::RecordingPlatform platform;
    // Declared after platform, which it refers to, so that it is destroyed first.
    engine::PlatformScope platformScope{platform};
};

TEST_F(DataManagerTest, TheFirstAccessOfAnyKindCreatesTheInstallSecretOnce)
{
    // Each round starts on an empty store with a different kind of call, since any of them may be
    // the first one a new installation makes.
    const std::vector<std::function<void()>> firstAccesses = {
        [] { DataManager::Music(); },
        [] { DataManager::GetActivityScore(ActivityKind::DIVIDE, 0); },
        [] { DataManager::GetLastPlayedActivity(); },
        [] { DataManager::Idioma(); },
        [] { DataManager::Guardar("anything", 3); },
    };
    for (std::size_t i = 0; i < firstAccesses.size(); ++i) {
        engine::MemoryPreferenceStore fresh;
        engine::ScriptedRandomSource draws;
        draws.PushInt(424242);
        DataManager::SetSecretSource(&draws);
        DataManager::SetStore(&fresh);

        firstAccesses[i]();
        // A second access, to another setting, must reuse the secret: the source may have been
        // asked for a single number by the end of the round.
        DataManager::ShowTutorials();

        EXPECT_EQ(fresh.GetString("Juego"), kSecret) << i;
        // The secret has no checksum of its own, being an ingredient of all the others.
        EXPECT_FALSE(fresh.HasKey("JuegoCK")) << i;
        ASSERT_EQ(draws.Requests().size(), 1u) << i;
        EXPECT_EQ(draws.Requests()[0].min, 100000);
        EXPECT_EQ(draws.Requests()[0].maxExclusive, 2000000000);
    }
    // draws went out of scope with the last round, so the source is pointed back at one that still
    // exists.
    DataManager::SetSecretSource(&random);
}

// A fixed --seed must neither bring a deleted secret back unchanged (its reset would never
// happen) nor have a first launch shift the exercises the seed stands for.
TEST_F(DataManagerTest, TheSystemSecretNeitherFollowsNorConsumesTheGameDraws)
{
    // Null selects the built-in source, the one under test here.
    DataManager::SetSecretSource(nullptr);
    std::vector<std::string> secrets;
    for (int install = 0; install < 2; ++install) {
        engine::SeededRandomSource game(7);
        engine::RandomScope scope(game);
        engine::MemoryPreferenceStore fresh;
        DataManager::SetStore(&fresh);
        DataManager::Music();
        secrets.push_back(fresh.GetString("Juego"));
        // A twin of the game's generator that DataManager never had access to. The next numbers
        // agree only if making the secret took none from the game.
        engine::SeededRandomSource untouched(7);
        EXPECT_EQ(game.Range(0, 1000000), untouched.Range(0, 1000000));
    }
    // A SHA-1 digest is 20 bytes, which makes 28 characters in base64. Both rounds use seed 7, so
    // a secret that followed the game's draws would come out the same twice.
    EXPECT_EQ(secrets[0].size(), 28u);
    EXPECT_NE(secrets[0], secrets[1]);
}

// A secret that cannot be read as text is no secret: without this the checksums of every later
// write used an empty secret for good.
TEST_F(DataManagerTest, ASecretThatIsEmptyOrOfAnotherTypeIsMadeAnewLikeAMissingOne)
{
    const std::vector<std::function<void(engine::MemoryPreferenceStore&)>> damages = {
        [](engine::MemoryPreferenceStore& s) { s.RemoveKey("Juego"); },
        [](engine::MemoryPreferenceStore& s) { s.SetInt("Juego", 5); },
        [](engine::MemoryPreferenceStore& s) { s.SetString("Juego", ""); },
    };
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        // Music is switched off first, so that reading true afterwards can only be the default,
        // given because the old entry no longer passes.
        DataManager::SetMusic(false);
        const std::string before = DataManager::Inicializar();
        damages[i](store);
        // Each round queues a number of its own, 500000 to 500002, so the new secret cannot equal
        // the one it replaces.
        random.PushInt(500000 + static_cast<int>(i));
        EXPECT_TRUE(DataManager::Music()) << "every value falls back, as on a new installation";
        EXPECT_EQ(store.GetString("Juego").size(), 28u);
        EXPECT_NE(store.GetString("Juego"), before);
        DataManager::SetMusic(false);
        EXPECT_FALSE(DataManager::Music()) << "and the new secret is kept";
    }
}

TEST_F(DataManagerTest, ReadingAFreshSettingStoresItsDefaultWithItsChecksum)
{
    EXPECT_TRUE(DataManager::Music());
    EXPECT_EQ(store.GetInt("Music"), 1);
    // Compared with a checksum computed outside the game. HasValidIntEntry relies on DataManager's
    // own check and would miss a mistake that writing and reading share.
    EXPECT_EQ(store.GetString("MusicCK"), kMusicOneChecksum);

    EXPECT_FALSE(DataManager::ReduceLightFlicker());
    EXPECT_TRUE(HasValidIntEntry("REDUCE_LIGHT_FLICKER", 0));
}

// Booleans are stored as 0 or 1, so one row type with int accessors covers both kinds of setting.
// otherValue must differ from defaultValue, or setting it would prove nothing.
struct IntProperty {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
    int defaultValue;
    int otherValue;
};

// The accessors are template arguments, so the lambdas can name them without capturing anything. A
// default of true gives the row 1 as its default and 0 as its other value.
template <bool (*Get)(), void (*Set)(bool)>
IntProperty BoolProperty(const char* key, bool defaultValue)
{
    return {key, [] { return Get() ? 1 : 0; }, [](int value) { Set(value != 0); },
            defaultValue ? 1 : 0, defaultValue ? 0 : 1};
}

TEST_F(DataManagerTest, EveryPropertyStartsAtItsDefaultAndKeepsWhatIsSet)
{
    using DM = DataManager;
    // Keys are spelled out instead of taken from DataManager: a renamed key would cut players off
    // from their stored values, and this makes it fail. A new setting needs a row here to be
    // covered.
    const std::vector<IntProperty> properties = {
        BoolProperty<DM::Music, DM::SetMusic>("Music", true),
        BoolProperty<DM::SoundEffects, DM::SetSoundEffects>("SOUND_EFFECTS", true),
        BoolProperty<DM::CanBeAskedForReview, DM::SetCanBeAskedForReview>("CAN_ASKED_FOR_REVIEW",
                                                                          true),
        BoolProperty<DM::HasPlayedAtLeastOnce, DM::SetHasPlayedAtLeastOnce>(
            "HAS_PLAYED_AT_LEAST_ONCE", false),
        BoolProperty<DM::ShowActivityTimer, DM::SetShowActivityTimer>("SHOW_ACTIVITY_TIMER", true),
        BoolProperty<DM::ReduceLightFlicker, DM::SetReduceLightFlicker>("REDUCE_LIGHT_FLICKER",
                                                                        false),
        BoolProperty<DM::ShowTutorials, DM::SetShowTutorials>("SHOW_TUTORIALS", true),
        BoolProperty<DM::Fullscreen, DM::SetFullscreen>("FULLSCREEN", false),
        BoolProperty<DM::HasSeenSelectorIntro, DM::SetHasSeenSelectorIntro>(
            "HAS_SEEN_SELECTOR_INTRO", false),
        {"REST_LEFT_BEFORE_REVIEW", DM::RestLeftBeforeReview, DM::SetRestLeftBeforeReview, 0, 4},
        {"LAST_VARIANT_PLAYED_NUMBER", DM::LastActivityVariantPlayed,
         DM::SetLastActivityVariantPlayed, 0, 1},
    };
    for (const IntProperty& property : properties) {
        // The store is still empty for this key, so the read returns the default and also writes
        // it, as the next line checks.
        EXPECT_EQ(property.get(), property.defaultValue) << property.key;
        EXPECT_TRUE(HasValidIntEntry(property.key, property.defaultValue)) << property.key;
        property.set(property.otherValue);
        EXPECT_EQ(property.get(), property.otherValue) << property.key;
        EXPECT_TRUE(HasValidIntEntry(property.key, property.otherValue)) << property.key;
    }
}

TEST_F(DataManagerTest, AValueChangedOutsideTheGameReadsAsTheFallbackAndIsRewritten)
{
    DataManager::Music();
    // Goes round DataManager and leaves the checksum made for 1 beside a value of 0, so the pair
    // no longer matches.
    store.SetInt("Music", 0);
    EXPECT_TRUE(DataManager::Music());
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_EQ(store.GetString("MusicCK"), kMusicOneChecksum);
}

TEST_F(DataManagerTest, ADeletedChecksumAloneMakesTheFallbackComeBack)
{
    DataManager::SetMusic(false);
    // The stored 0 is untouched, but a value without its checksum counts as invalid, so the
    // default 1 replaces it.
    store.RemoveKey("MusicCK");
    EXPECT_TRUE(DataManager::Music());
    EXPECT_EQ(store.GetString("MusicCK"), kMusicOneChecksum);
}

TEST_F(DataManagerTest, ANewInstallSecretResetsEveryEntryToItsFallback)
{
    // All four values differ from their fallbacks, so an entry that survived the change of secret
    // would show.
    DataManager::SetMusic(false);
    DataManager::SetIdioma("ru");
    DataManager::SetActivityScore(ActivityKind::MULTIPLICA, 0, 80.0f);
    DataManager::SetActivityActiveFor1vs1(ActivityKind::DIVIDE, true);
    // With the secret gone, the next access makes another from 777777. The old entries are still
    // in the store, but their checksums were made with the old secret and fail.
    store.RemoveKey("Juego");
    random.PushInt(777777);

    EXPECT_TRUE(DataManager::Music());
    EXPECT_EQ(DataManager::Idioma(), "en");
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::MULTIPLICA, 0), 0);
    EXPECT_FALSE(DataManager::GetActivityActiveFor1vs1(ActivityKind::DIVIDE));
    EXPECT_NE(store.GetString("Juego"), kSecret);
}

TEST_F(DataManagerTest, ANeverPlayedScoreIsZeroAndLeavesAValidEntry)
{
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SUMA_Y_RESTA, 1), 0);
    // A score's key is "max_score", the activity's id, "VARIANT_" and the variant number, with
    // nothing between the parts.
    EXPECT_TRUE(HasValidIntEntry("max_scoresuma_y_restaVARIANT_1", 0));
}

TEST_F(DataManagerTest, ScoresAreKeptPerKindAndVariantTruncatedTowardZero)
{
    DataManager::SetActivityScore(ActivityKind::SIMPLIFICA, 0, 12.0f);
    DataManager::SetActivityScore(ActivityKind::SIMPLIFICA, 1, 57.8f);
    // Variant 1 was written last and is read first; if the variant were left out of the key, both
    // reads would give 57.
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SIMPLIFICA, 1), 57);
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SIMPLIFICA, 0), 12);

    DataManager::SetActivityScore(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, 1, 3.0f);
    // The key uses the id "suma_y_resta_DD", which is not the enumerator's name in lower case.
    EXPECT_TRUE(HasValidIntEntry("max_scoresuma_y_resta_DDVARIANT_1", 3));
    EXPECT_TRUE(store.HasKey("max_scoresuma_y_resta_DDVARIANT_1CK"));
}

TEST_F(DataManagerTest, SettingAScoreTruncatesAndOverwritesUnconditionally)
{
    // Fractions are cut toward zero, so -3.7 becomes -3. A plain cast of NaN or of a float outside
    // the int range is undefined in C++, so these rows fix the results: 0 for NaN and the nearer
    // int limit for 1e20 and -1e20.
    const std::pair<float, int> cases[] = {
        {12.9f, 12},        {-0.5f, 0},       {-3.7f, -3},       {0.0f, 0},
        {std::nanf(""), 0}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {1.0f, 1},
    };
    for (const auto& [score, expected] : cases) {
        // The old score is not consulted: the second row's 0 replaces the first row's 12. A caller
        // that wants to keep the best score must compare before it sets.
        DataManager::SetActivityScore(ActivityKind::DIVIDE, 0, score);
        EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::DIVIDE, 0), expected) << score;
    }
}

TEST_F(DataManagerTest, ActivityIdentifiersNameTheKeys)
{
    const std::pair<ActivityKind, const char*> cases[] = {
        {ActivityKind::REPRESENTA, "representa"},
        {ActivityKind::FRACCIONES_EQUIVALENTES, "fracciones_equivalentes"},
        {ActivityKind::SIMPLIFICA, "simplifica"},
        {ActivityKind::SUMA_Y_RESTA, "suma_y_resta"},
        {ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM, "suma_y_resta_DD"},
        {ActivityKind::MULTIPLICA, "multiplica"},
        {ActivityKind::DIVIDE, "divide"},
        {static_cast<ActivityKind>(7), ""},
        {static_cast<ActivityKind>(-1), ""},
    };
    for (const auto& [kind, id] : cases) {
        EXPECT_EQ(DataManager::GetActivityIdFromKind(kind), id);
    }

    // An unknown kind has an empty id, so nothing stands between "max_score" and "VARIANT_0", and
    // other unknown kinds would share this entry.
    DataManager::SetActivityScore(static_cast<ActivityKind>(9), 0, 5.0f);
    EXPECT_TRUE(HasValidIntEntry("max_scoreVARIANT_0", 5));
}

TEST_F(DataManagerTest, OnlyRepresentaStartsActiveForTwoPlayersAndTogglesFlip)
{
    for (int kind = 0; kind < static_cast<int>(kActivityKindCount); ++kind) {
        EXPECT_EQ(DataManager::GetActivityActiveFor1vs1(static_cast<ActivityKind>(kind)), kind == 0)
            << kind;
    }
    EXPECT_TRUE(HasValidIntEntry("ACTIVITY_ACTIVE_FOR_1V1representa", 1));

    // The toggle returns the new state, not the old one: DIVIDE starts inactive, so the first call
    // gives true and the second false.
    EXPECT_TRUE(DataManager::ToggleActivityActiveFor1vs1(ActivityKind::DIVIDE));
    EXPECT_TRUE(DataManager::GetActivityActiveFor1vs1(ActivityKind::DIVIDE));
    EXPECT_FALSE(DataManager::ToggleActivityActiveFor1vs1(ActivityKind::DIVIDE));
    EXPECT_FALSE(DataManager::GetActivityActiveFor1vs1(ActivityKind::DIVIDE));
}

TEST_F(DataManagerTest, TheLastPlayedActivityStartsAtRepresenta)
{
    EXPECT_EQ(DataManager::GetLastPlayedActivity(), "representa");
    EXPECT_EQ(store.GetString("LAST_ACTIVITY_PLAYED"), "representa");

    // Set by kind, but stored and read back as the activity's id.
    DataManager::SetLastPlayedActivity(ActivityKind::MULTIPLICA);
    EXPECT_EQ(DataManager::GetLastPlayedActivity(), "multiplica");
}

TEST_F(DataManagerTest, TheFirstLanguageComesFromTheDeviceAndStaysStored)
{
    // Covers a plain match, a script subtag that selects its own code, an unsupported language and
    // a device that reports none; the last two give English.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"sv_SE"}, "sv"},
        {{"zh_Hant"}, "ct"},
        {{"pl_PL"}, "en"},
        {{}, "en"},
    };
    for (const auto& [locales, code] : cases) {
        engine::MemoryPreferenceStore fresh;
        DataManager::SetStore(&fresh);
        platform.SetLocales(locales);

        EXPECT_EQ(DataManager::Idioma(), code);
        EXPECT_EQ(fresh.GetString("Idioma"), code);
        // The device now reports another language, but the code stored by the first read must win.
        platform.SetLocales({"ko_KR"});
        EXPECT_EQ(DataManager::Idioma(), code);
    }
}

TEST_F(DataManagerTest, AStoredLanguageWithABadChecksumBecomesEnglishNotTheDeviceLanguage)
{
    // The device is set to French, so detecting the language again would give "fr". Getting "en"
    // shows that a rejected entry takes the fixed fallback and not the detection used for a
    // missing one.
    platform.SetLocales({"fr_FR"});
    DataManager::SetIdioma("fr");
    store.SetString("IdiomaCK", "edited");
    EXPECT_EQ(DataManager::Idioma(), "en");
    EXPECT_EQ(store.GetString("Idioma"), "en");
}

TEST_F(DataManagerTest, TheScrollPositionStartsAtOneAndKeepsWhatIsSet)
{
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 1.0f);
    DataManager::SetScrollRectLastVerticalPos(0.25f);
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 0.25f);
}

TEST_F(DataManagerTest, FloatChecksumsSpellTheLocaleDecimalSeparator)
{
    DecimalSeparator::Set(',');
    DataManager::SetScrollRectLastVerticalPos(0.25f);
    EXPECT_EQ(store.GetString("SCROLL_VERTICAL_POSCK"), kScrollQuarterCommaChecksum);
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 0.25f);
}

TEST_F(DataManagerTest, AFloatWrittenUnderAnotherDecimalSeparatorFallsBack)
{
    DataManager::SetScrollRectLastVerticalPos(0.25f);
    // The stored checksum covers "0.25", but from here on the value is spelled "0,25" when it is
    // checked, so the entry no longer passes and 1 is returned and stored.
    DecimalSeparator::Set(',');
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 1.0f);
    EXPECT_EQ(store.GetFloat("SCROLL_VERTICAL_POS"), 1.0f);
    // The rewritten entry is valid under the comma, so the stored 1 comes back and not the 0.5
    // offered here.
    EXPECT_EQ(DataManager::Leer("SCROLL_VERTICAL_POS", 0.5f), 1.0f);
}

// The rows sit on both sides of each switch in notation: 9999999 is written out but 1e7 takes an
// exponent, and so does 0.00001 but not 0.0001. Seven digits round 12345678 to 1.234568E+07, and
// the exponent has a sign and at least two digits.
TEST_F(DataManagerTest, FloatTextHasSevenSignificantDigitsAndNoTrailingZeros)
{
    // Nothing has set the separator in this process yet (ctest runs each case on its own), so
    // these rows also hold its default: a point until the application sets it.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1"},
        {0.5f, "0.5"},
        {0.25f, "0.25"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.3333333"},
        {123.456f, "123.456"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-10f, "1.5E-10"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {3e38f, "3E+38"},
        {0.0f, "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DataManager::FloatText(value), text) << value;
    }
    DecimalSeparator::Set(',');
    EXPECT_EQ(DataManager::FloatText(0.5f), "0,5");
    EXPECT_EQ(DataManager::FloatText(12345678.0f), "1,234568E+07");
}

TEST_F(DataManagerTest, TextLiteralsAreStoredAsText)
{
    // A literal is a const char pointer, which overload resolution would rather convert to bool
    // than to std::string, so reading "hola" back shows that it was kept as text.
    DataManager::Guardar("greeting", "hola");
    EXPECT_EQ(DataManager::Leer("greeting", std::string("fallback")), "hola");
    // Existe returns the offered value for a missing key and stores it as well.
    EXPECT_EQ(DataManager::Existe("farewell", "adios"), "adios");
    EXPECT_EQ(store.GetString("farewell"), "adios");
}

TEST_F(DataManagerTest, FlushSaveAsksTheStoreToSave)
{
    DataManager::FlushSave();
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(DataManagerTest, WithNoStoreInstalledSettingsLiveInMemory)
{
    // A null store is a supported state: the setting is still remembered, and the fixture's store,
    // no longer installed, must not receive it.
    DataManager::SetStore(nullptr);
    DataManager::SetMusic(false);
    EXPECT_FALSE(DataManager::Music());
    EXPECT_FALSE(store.HasKey("Music"));
}

// tests/data/checksummed_preferences.sqlite3 was written with the sqlite3 command line, every
// checksum computed by openssl (as above, with SECRET from 424242) and not by the game:
//   ck() { printf '%s' "$1${SECRET}$2fS" | openssl sha1 -binary | base64; }
//   sqlite3 checksummed_preferences.sqlite3 "
//     CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT);
//     INSERT INTO prefs VALUES ('Juego', 'text', '$SECRET');
//     INSERT INTO prefs VALUES ('Music', 'int', '0'), ('MusicCK', 'text', '$(ck 0 Music)');
//     INSERT INTO prefs VALUES ('Idioma', 'text', 'fr'), ('IdiomaCK', 'text', '$(ck fr Idioma)');
//     ... the same for max_scoresimplificaVARIANT_1 (int 57), SCROLL_VERTICAL_POS (float 0.25),
//     LAST_ACTIVITY_PLAYED (text divide), ACTIVITY_ACTIVE_FOR_1V1divide (int 1), and
//     SHOW_TUTORIALS stored as int 0 but with the checksum of 1, as if edited by hand."
// Reading it proves the checksum format has not drifted from the one saved on players' devices.
TEST_F(DataManagerTest, ReadsAStoreWrittenOutsideTheGameAsValid)
{
    TemporaryDirectory directory;
    std::string path = directory.File("preferences.sqlite3");
    // Works on a copy, because reading an invalid entry writes to the database and the test data
    // must stay as it was made.
    std::filesystem::copy_file(FS_TEST_DATA "/checksummed_preferences.sqlite3", path);
    engine::SqlitePreferenceStore fixture(path);
    DataManager::SetStore(&fixture);

    EXPECT_FALSE(DataManager::Music());
    EXPECT_EQ(DataManager::Idioma(), "fr");
    EXPECT_EQ(DataManager::GetActivityScore(ActivityKind::SIMPLIFICA, 1), 57);
    EXPECT_EQ(DataManager::ScrollRectLastVerticalPos(), 0.25f);
    EXPECT_EQ(DataManager::GetLastPlayedActivity(), "divide");
    EXPECT_TRUE(DataManager::GetActivityActiveFor1vs1(ActivityKind::DIVIDE));
    // The stored 0 carries the checksum of 1, so it is rejected; the default true is returned and
    // written back as 1.
    EXPECT_TRUE(DataManager::ShowTutorials());
    EXPECT_EQ(fixture.GetInt("SHOW_TUTORIALS"), 1);
    // No number was drawn, so the secret came from the file. A new one would have turned every
    // value above into its fallback.
    EXPECT_TRUE(random.Requests().empty());
}

// The writes that end an activity, numbered by the round that made them.
void WriteEndOfActivity(int round)
{
    // The group has to stay alive until the function ends, so that all the writes below fall
    // inside it. Without it, a kill between two writes could leave values from different rounds.
    const auto group = DataManager::WriteGroup();
    // All three values follow from the round, so a reader can tell whether they belong together:
    // round 7 stores score 7, rest 7 and played 1.
    DataManager::SetActivityScore(ActivityKind::REPRESENTA, 0, static_cast<float>(round));
    DataManager::SetRestLeftBeforeReview(round);
    DataManager::SetHasPlayedAtLeastOnce(round % 2 == 1);
}

// A child ends activities in a loop, each round numbering its writes, and is killed at random
// moments. After every kill each value must pass its checksum and all three must come from the
// same round: a torn pair or a half-stored group would show as a fallback or a mismatch.
TEST(DataManagerKillTest, TwoHundredKillsWhileEndingActivitiesTearNothing)
{
    TemporaryDirectory directory;
    const std::string path = directory.File("preferences.sqlite3");
    const std::string scoreKey = "max_scorerepresentaVARIANT_0";
    {
        // Round 0 gives the first child valid values to start from. The inner block closes this
        // connection before the first fork, because an SQLite connection must not be carried into
        // a child process.
        engine::SqlitePreferenceStore store(path);
        DataManager::SetStore(&store);
        WriteEndOfActivity(0);
        DataManager::SetStore(nullptr);
    }
    // The fixed seed repeats the same delays on every run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 draw(20261224);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int torn = 0;
    int lastRound = 0;
    for (int killed = 0; killed < 200; ++killed) {
        // Through this pipe the child reports its first finished round, so the delay before the
        // kill starts only once there is something new to find.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ready[0]);
            engine::Log::SetStderrEnabled(false);
            engine::SqlitePreferenceStore store(path);
            DataManager::SetStore(&store);
            // Goes on from the stored round, so the numbers keep rising from child to child and
            // the parent can tell new values from old.
            const int first = DataManager::RestLeftBeforeReview() + 1;
            for (int round = first;; ++round) {
                WriteEndOfActivity(round);
                if (round == first && write(ready[1], "x", 1) != 1) {
                    // _exit ends the child at once, without running the exit handlers it inherited
                    // from the test process.
                    _exit(1);
                }
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes read
        // return 0 and the assertion fail; left open, it would keep read waiting for good.
        close(ready[1]);
        char signal;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(draw)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        // The child's loop has no normal end, so anything but death by signal means that it could
        // not report its first round.
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::SqlitePreferenceStore store(path);
        DataManager::SetStore(&store);
        // No round writes -1, so this fallback marks a value that is missing or fails its
        // checksum.
        const int score = DataManager::Leer(scoreKey, -1);
        const int rest = DataManager::Leer(DataManager::REST_LEFT_BEFORE_REVIEW, -1);
        const int played = DataManager::Leer(DataManager::HAS_PLAYED_AT_LEAST_ONCE, -1);
        // The child finished at least one round before the kill, so the score must have risen; an
        // unchanged one means that a finished round was lost. After round 40, the values 45, 45
        // and 1 are whole, while 45, 44 and 1 are torn.
        const bool whole = score > lastRound && rest == score && played == score % 2;
        torn += whole ? 0 : 1;
        if (whole) {
            lastRound = score;
        }
        else {
            // Puts the last whole round back, so that the next child starts from matching values
            // and one tear is not counted again.
            WriteEndOfActivity(lastRound);
        }
        // store is destroyed at the end of this pass, so DataManager must drop it first, and no
        // connection is open at the next fork.
        DataManager::SetStore(nullptr);
    }
    EXPECT_EQ(torn, 0) << "of 200 kills";
}

} // namespace
