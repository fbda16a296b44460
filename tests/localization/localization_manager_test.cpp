/*
 * Exercises the static LocalizationManager from table loading and lookup through language changes,
 * saving, exporting and fonts. The fixture points it at a temporary assets folder and an in-memory
 * preference store, writes a small table there, and resets the manager before and after, since its
 * state outlives a test. Most lookups go through a helper that sets the language and then
 * localizes, which loads the table on first use. A derived fixture records the callbacks that a
 * language change sends to its subscribers.
 */
#include "../engine/temporary_directory.h"

#include "data/data_manager.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/platform_services.h"
#include "engine/random.h"
#include "engine/recording_platform.h"
#include "engine/seeded_random_source.h"
#include "localization/localization_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every entry is here for a test, and their order matters because log lines number them. There are
// unaccepted attributes (EN, Fr, jp, note), a duplicate "Twice", an empty translation, entries
// without "en", nested entries, a line break inside an attribute, and escaped characters.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<Cadenas>
    <Cadena en="Play" es="Jugar" fr="Jouer" EN="Shout" Fr="Jouez" jp="Asobu" note="menu" />
    <Cadena en="Twice" es="Dos veces" />
    <Cadena en="Twice" fr="Deux fois" />
    <Cadena en="Empty" fr="" />
    <Cadena EN="Only capitals" />
    <Cadena fr="Sans anglais" />
    <Group><Deeper><Cadena en="Nested" fr="Imbriqué">ignored text<Cadena en="Inner" fr="Intérieur" /></Cadena></Deeper></Group>
    <Cadena en="Two
lines" fr="Deux&#10;lignes	tab  spaces" sv="a\nb" />
    <Cadena en="Say &quot;hi&quot;" fr="Dis &quot;salut&quot;" es="uno, dos" de="&lt;&amp;&gt;" />
</Cadenas>
)";

class LocalizationManagerTest : public testing::Test {
protected:
    LocalizationManagerTest()
    {
        // The manager is static, so whatever an earlier test left has to go before the new root
        // and table are set up.
        LocalizationManager::ResetForTests();
        LocalizationManager::SetAssetsRoot(assets.Path().string());
        DataManager::SetStore(&store);
        WriteResource("Idiomas/LanguagesXML", kTable);
    }
    ~LocalizationManagerTest() override
    {
        // The store member is destroyed after this body, so the static pointer to it is cleared
        // first.
        DataManager::SetStore(nullptr);
        LocalizationManager::ResetForTests();
    }

    // The path has no extension, in the same form that Load takes; ".xml" is added here. Binary
    // mode keeps the line breaks exactly as the test wrote them.
    void WriteResource(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = assets.Path() / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Binary, so comparisons are byte for byte. A file that cannot be opened reads as an empty
    // string.
    static std::string ReadFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The language stays set after the call, and a code that is not accepted leaves the previous
    // one in place. No subscriber is told and nothing is stored, unlike with CambiarIdioma.
    static std::string In(const std::string& language, const std::string& source)
    {
        LocalizationManager::SetLanguage(language);
        return LocalizationManager::LocalizeString(source);
    }

    TemporaryDirectory assets;
    engine::MemoryPreferenceStore store;
    // Members are constructed in this order and destroyed in reverse, so each scope has to come
    // after the object it is given.
    engine::SeededRandomSource random{7};
    engine::RandomScope randomScope{random};
    engine::RecordingPlatform platform;
    engine::PlatformScope platformScope{platform};
    engine::LogCapture log;
};

TEST_F(LocalizationManagerTest, TranslatesByTheFirstEntryWithTheEnglishText)
{
    struct Case {
        const char* language;
        const char* source;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"es", "Play", "Jugar"},
        {"fr", "Play", "Jouer"},
        {"de", "Play", "Play"},
        {"es", "Twice", "Dos veces"},
        // The first "Twice" has no French, and the later one is never consulted.
        {"fr", "Twice", "Twice"},
        {"fr", "Not in the table", "Not in the table"},
        {"cs", "Not in the table", "Not in the table"},
        {"fr", "Nested", "Imbriqué"},
        {"fr", "Inner", "Intérieur"},
        {"fr", "Say \"hi\"", "Dis \"salut\""},
        {"de", "Say \"hi\"", "<&>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(In(c.language, c.source), c.expected) << c.language << " " << c.source;
    }
    // A language or text missing from the table falls back to the source without a word, unlike a
    // translation that is present but empty.
    EXPECT_FALSE(log.ContainsPrefix("unable to tocalize"));
}

TEST_F(LocalizationManagerTest, EnglishReturnsTheArgumentYetLoadsTheTableOnce)
{
    // The language is still English, where the answer is the argument itself, yet these calls must
    // read the table: the Spanish lookup below runs when its file is gone.
    EXPECT_EQ(LocalizationManager::LocalizeString("Twice"), "Twice");
    EXPECT_EQ(LocalizationManager::LocalizeString("Empty"), "Empty");
    // The table read on the first lookup is kept: removing the file changes nothing.
    std::filesystem::remove_all(assets.Path() / "Idiomas");
    EXPECT_EQ(In("es", "Play"), "Jugar");
}

TEST_F(LocalizationManagerTest, AnEmptyTranslationIsReturnedAndLogged)
{
    // fr="" is a translation and wins over the English text, whereas a missing fr attribute would
    // give "Empty" back.
    EXPECT_EQ(In("fr", "Empty"), "");
    EXPECT_TRUE(log.Contains("unable to tocalize \"Empty\" in fr"));
}

TEST_F(LocalizationManagerTest, AttributeTextsKeepTheirWhitespaceAndBackslashes)
{
    // The first break comes from &#10; and the tab and double space stand literally in the
    // attribute; none is folded into a single space. The Swedish text sits in a raw string, so its
    // \n is a backslash and a letter, and must stay so.
    EXPECT_EQ(In("fr", "Two\nlines"), "Deux\nlignes\ttab  spaces");
    EXPECT_EQ(In("sv", "Two\nlines"), "a\\nb");
}

TEST_F(LocalizationManagerTest, EntriesWithoutEnglishCountButAreSkippedWithALogLine)
{
    // Capitals are not a code, so both entries lack English; lookups of "" cannot hit them.
    EXPECT_EQ(In("fr", "Only capitals"), "Only capitals");
    EXPECT_EQ(In("fr", ""), "");
    // Entries are numbered from 1 in document order: "Play" is 1, the two "Twice" are 2 and 3,
    // "Empty" is 4, so the two without English are 5 and 6.
    EXPECT_TRUE(log.Contains("string table entry 5 has no \"en\" text; lookups skip it"));
    EXPECT_TRUE(log.Contains("string table entry 6 has no \"en\" text; lookups skip it"));
}

TEST_F(LocalizationManagerTest, AMissingOrMalformedTableLeavesEveryTextInEnglish)
{
    // A folder in the table's place is refused before reading, not read as an endless file.
    std::filesystem::create_directories(assets.Path() / "Idiomas/Folder.xml");
    for (const char* path : {"Idiomas/Missing", "Idiomas/Broken", "Idiomas/Folder"}) {
        // The inner Cadena is not closed, so the file is malformed after a readable entry. Keeping
        // that entry would turn "Play" into "Jugar" below.
        WriteResource("Idiomas/Broken", "<Cadenas><Cadena en=\"Play\" es=\"Jugar\"></Cadenas>");
        LocalizationManager::Load(path);
        // The fixture's sound table is still on disk with "Jugar" in it, so getting "Play" also
        // shows that a failed Load does not fall back to it.
        EXPECT_EQ(In("es", "Play"), "Play") << path;
        EXPECT_TRUE(log.ContainsPrefix("string table " + assets.File(path) + ".xml"));
        // Cleared so that each path has to produce its own log line.
        log.Clear();
    }
}

TEST_F(LocalizationManagerTest, SetLanguageTakesOnlyAcceptedCodesSilently)
{
    // Codes are matched exactly: capitals, a trailing space and the empty string are refused, and
    // a refused code leaves the current language alone.
    for (const std::string code : {"jp", "EN", "Fr", "", "es "}) {
        LocalizationManager::SetLanguage(code);
        EXPECT_EQ(LocalizationManager::Language(), "en") << code;
    }
    for (const std::string& code : LocalizationManager::AvailableLanguages) {
        LocalizationManager::SetLanguage(code);
        EXPECT_EQ(LocalizationManager::Language(), code);
    }
    LocalizationManager::SetLanguage("en");
    EXPECT_EQ(LocalizationManager::Language(), "en");
    EXPECT_TRUE(log.Entries().empty());
}

class LanguageChangeTest : public LocalizationManagerTest {
protected:
    // Subscribes a callback that notes its name and argument, so "first()" means that it was
    // called with an empty string. The name is captured by value because callers pass temporaries.
    void Record(const void* target, const std::string& name)
    {
        LocalizationManager::Subscribe(target, [this, name](const std::string& cadena) {
            calls.push_back(name + "(" + cadena + ")");
        });
    }

    std::vector<std::string> calls;
    // Only the addresses of these two are used, as the identities of subscribers; their values are
    // not read.
    int first = 0;
    int second = 0;
};

TEST_F(LanguageChangeTest, EveryChangeStoresTheCodeAndNotifiesInSubscriptionOrder)
{
    Record(&first, "first");
    Record(&second, "second");
    struct Case {
        const char* requested;
        const char* language;
    };
    // Repeating the language and an unaccepted code both still store and notify.
    for (const Case c : {Case{"fr", "fr"}, Case{"fr", "fr"}, Case{"jp", "fr"}}) {
        calls.clear();
        LocalizationManager::CambiarIdioma(c.requested);
        EXPECT_EQ(LocalizationManager::Language(), c.language);
        EXPECT_EQ(DataManager::Idioma(), c.requested);
        EXPECT_EQ(calls, (std::vector<std::string>{"first()", "second()"})) << c.requested;
    }
}

TEST_F(LanguageChangeTest, StartUpAppliesTheStoredLanguage)
{
    DataManager::SetIdioma("ru");
    Record(&first, "first");
    // Reads the stored code, applies it and notifies, so a subscriber already present hears of the
    // start-up language once.
    LocalizationManager::OnRuntimeMethodLoad();
    EXPECT_EQ(LocalizationManager::Language(), "ru");
    EXPECT_EQ(calls, std::vector<std::string>{"first()"});
}

// A code an older build let --lang store, or a device language without a translation.
TEST_F(LanguageChangeTest, AStoredCodeOutsideTheNineReadsAsEnglish)
{
    for (const std::string code : {"xx", "zh", "se", "EN", ""}) {
        // Each code starts from a fresh manager, so "en" cannot be left over from the case before.
        // The assets root is set again after the reset, as in the fixture.
        LocalizationManager::ResetForTests();
        LocalizationManager::SetAssetsRoot(assets.Path().string());
        DataManager::SetIdioma(code);
        LocalizationManager::OnRuntimeMethodLoad();
        EXPECT_EQ(LocalizationManager::Language(), "en") << code;
        EXPECT_EQ(LocalizationManager::LocalizeString("Play"), "Play") << code;
    }
}

// Earlier versions stored "sw" for a Swedish device, which left it in English.
TEST_F(LanguageChangeTest, TheSwedishCodeOfEarlierVersionsStartsInSwedish)
{
    DataManager::SetIdioma("sw");
    LocalizationManager::OnRuntimeMethodLoad();
    EXPECT_EQ(LocalizationManager::Language(), "sv");
    // The stored code is rewritten as well, so the next start finds "sv".
    EXPECT_EQ(DataManager::Idioma(), "sv");
}

TEST_F(LanguageChangeTest, UnsubscribeRemovesTheTargetsLatestSubscription)
{
    Record(&first, "first-a");
    Record(&second, "second");
    Record(&first, "first-b");
    // Two subscriptions share this target; the later, "first-b", goes and "first-a" keeps its
    // place ahead of "second".
    LocalizationManager::Unsubscribe(&first);
    // Nothing was subscribed under this address, so the call must change nothing.
    LocalizationManager::Unsubscribe(&calls);
    LocalizationManager::CambiarIdioma("es");
    EXPECT_EQ(calls, (std::vector<std::string>{"first-a()", "second()"}));
}

TEST_F(LanguageChangeTest, CallbacksMayChangeTheListWhileTheEventRuns)
{
    // An event runs over the subscribers it had when it began. "second" is removed during the run
    // but still called, and "late" is added but has to wait for the next change.
    LocalizationManager::Subscribe(&first, [this](const std::string&) {
        calls.push_back("first");
        LocalizationManager::Unsubscribe(&second);
        Record(&calls, "late");
    });
    Record(&second, "second");
    LocalizationManager::CambiarIdioma("es");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second()"}));
    calls.clear();
    // Without this the first callback would run again and add another "late".
    LocalizationManager::Unsubscribe(&first);
    LocalizationManager::CambiarIdioma("es");
    EXPECT_EQ(calls, std::vector<std::string>{"late()"});
}

TEST_F(LocalizationManagerTest, SaveWritesATableThatLoadsBackTheSame)
{
    LocalizationManager::Load("Idiomas/LanguagesXML");
    const std::string saved = assets.File("Copy.xml");
    // Save takes a full file name, while Load takes a name under the assets root without its
    // extension: Copy.xml here is "Copy" below.
    LocalizationManager::Save(saved);
    LocalizationManager::Load("Copy");
    const std::string resaved = assets.File("Again.xml");
    LocalizationManager::Save(resaved);
    // The two saved files are compared with each other, not with the original, because saving
    // drops attributes that are not language codes: "Play" comes out with en, es and fr alone.
    EXPECT_EQ(ReadFile(resaved), ReadFile(saved));
    EXPECT_NE(ReadFile(saved).find("\n    <Cadena en=\"Play\" es=\"Jugar\" fr=\"Jouer\" />\n"),
              std::string::npos);
    EXPECT_EQ(In("fr", "Two\nlines"), "Deux\nlignes\ttab  spaces");
    EXPECT_EQ(In("fr", "Inner"), "Intérieur");
    // The first "Twice" must still lack French after the round trip; writing it as an empty fr
    // would make this lookup return "".
    EXPECT_EQ(In("fr", "Twice"), "Twice");
}

TEST_F(LocalizationManagerTest, ExportWritesNineEscapedFieldsPerLine)
{
    WriteResource("Small", R"(<Cadenas>
        <Cadena en="Say &quot;hi&quot;" fr="Dis &quot;salut&quot;" es="uno, dos" cs="a&#10;b" />
        <Cadena fr="x" />
    </Cadenas>)");
    LocalizationManager::Load("Small");
    const std::string file = assets.File("table.csv");
    LocalizationManager::Export(file);
    // The header gives the column order. In the first row five empty fields, pt to ru, separate
    // the French from the cs text, and a field holding a comma or a line break is put in quotes.
    // The entry without English still gets its row: two empty fields, x, then six more.
    EXPECT_EQ(ReadFile(file), "en,es,fr,pt,it,de,sv,ru,cs\n"
                              "Say \"\"hi\"\",\"uno, dos\",Dis \"\"salut\"\",,,,,,\"a\nb\"\n"
                              ",,x,,,,,,\n");
}

TEST_F(LocalizationManagerTest, FontsFollowTheCurrentLanguage)
{
    // Plain and SDF fonts are separate lists. Spanish is listed twice in the first, and the
    // earlier Plain.ttf is the one returned.
    WriteResource("Idiomas/FuentesIdiomas", R"(<FuentesIdiomasSO>
        <FuentesIdioma>
            <FuenteIdioma Idioma="es" Fuente="Fonts/Plain.ttf" />
            <FuenteIdioma Idioma="es" Fuente="Fonts/Later.ttf" />
        </FuentesIdioma>
        <FuentesIdiomaSDF><FuenteIdiomaSDF Idioma="es" Fuente="Fonts/Styled.ttf" /></FuentesIdiomaSDF>
    </FuentesIdiomasSO>)");
    LocalizationManager::SetLanguage("es");
    ASSERT_NE(LocalizationManager::ObtenerFuente(), nullptr);
    EXPECT_EQ(*LocalizationManager::ObtenerFuente(), "Fonts/Plain.ttf");
    ASSERT_NE(LocalizationManager::ObtenerFuenteSDF(), nullptr);
    EXPECT_EQ(*LocalizationManager::ObtenerFuenteSDF(), "Fonts/Styled.ttf");
    LocalizationManager::SetLanguage("fr");
    // A language that the table does not list gives null, so callers have to check before using
    // the font.
    EXPECT_EQ(LocalizationManager::ObtenerFuente(), nullptr);
    EXPECT_EQ(LocalizationManager::ObtenerFuenteSDF(), nullptr);
}

TEST_F(LocalizationManagerTest, AMissingFontTableIsLoggedAndTriedAgain)
{
    const std::string line = "No se pudo cargar el SO de fuentesIdiomas porque no está en "
                             "Resources/Idiomas/FuentesIdiomas";
    EXPECT_EQ(LocalizationManager::ObtenerFuenteSDF(), nullptr);
    EXPECT_EQ(LocalizationManager::ObtenerFuente(), nullptr);
    // One line per call: the failure is not remembered, which is what lets the table written below
    // be found without a reset.
    EXPECT_EQ(log.Count(line), 2);
    WriteResource("Idiomas/FuentesIdiomas",
                  R"(<FuentesIdiomasSO><FuentesIdioma>
                     <FuenteIdioma Idioma="en" Fuente="Fonts/Plain.ttf" />
                     </FuentesIdioma><FuentesIdiomaSDF>
                     <FuenteIdiomaSDF Idioma="en" Fuente="Fonts/Late.ttf" />
                     </FuentesIdiomaSDF></FuentesIdiomasSO>)");
    ASSERT_NE(LocalizationManager::ObtenerFuenteSDF(), nullptr);
    EXPECT_EQ(*LocalizationManager::ObtenerFuenteSDF(), "Fonts/Late.ttf");
}

TEST_F(LocalizationManagerTest, TheShippedFontTableCoversEveryLanguage)
{
    // Replaces the temporary folder with the project's own assets, so this test fails when a
    // language is added without its fonts.
    LocalizationManager::SetAssetsRoot(FS_SOURCE_ASSETS);
    LocalizationManager::SetLanguage("cs");
    // "cs" stands for Chinese in this code, not Czech, hence a font with Chinese glyphs.
    ASSERT_NE(LocalizationManager::ObtenerFuenteSDF(), nullptr);
    EXPECT_EQ(*LocalizationManager::ObtenerFuenteSDF(), "Fonts/NotoSansSC-Bold-Subset.otf");
    for (const std::string& code : LocalizationManager::AvailableLanguages) {
        LocalizationManager::SetLanguage(code);
        EXPECT_NE(LocalizationManager::ObtenerFuente(), nullptr) << code;
        EXPECT_NE(LocalizationManager::ObtenerFuenteSDF(), nullptr) << code;
    }
}

TEST(RemoveDiacriticsTest, DropsNonSpacingMarksAndKeepsTheRest)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Letters such as ç and é decompose into a base letter and a combining mark, and the mark is
    // dropped. ß, Ø and the Chinese characters have no such decomposition, so they come back
    // unchanged.
    for (const Case c : {Case{"canción", "cancion"}, Case{"Ça déjà vu, Ärger", "Ca deja vu, Arger"},
                         Case{"", ""}, Case{"ß Ø 分数", "ß Ø 分数"}}) {
        EXPECT_EQ(LocalizationManager::RemoveDiacritics(c.text), c.expected) << c.text;
    }
}

} // namespace
