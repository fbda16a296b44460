/*
 * Runs the tuning loader on the authored assets and on temporary copies in which one file has been
 * changed. A load ends in one of two ways: a tuning with an empty error, or a null tuning with one
 * message that names the file and, where there is one, the record and field. The tests compare
 * that message in full. FakeClips takes the place of audio loading and has to outlive the result,
 * since the loaded records point at its clip. TuningFolder supplies the copy, and the tables of
 * cases say what to change in it and which message must follow.
 */
#include "activity_kind_printer.h"

#include "activity_scene/actividad_scene.h"
#include "exercises/activity_kind_names.h"
#include "exercises/tuning_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The authored tuning must fit the bar the game builds.
constexpr int32_t kBar = ActividadScene::kBarDivisions;

// Hands out one dummy clip for every path except the ones marked missing, and remembers what
// was asked for.
class FakeClips {
public:
    // The returned function keeps a pointer to this object, so the FakeClips must stay alive and
    // in place for as long as the resolver may be called.
    AudioClipResolver Resolver()
    {
        return [this](const std::string& path) -> const engine::AudioClip* {
            // Recorded before the missing check, so a path that is then refused is listed too.
            requested.push_back(path);
            // The set is looked up at the time of the call, so a test can mark more paths as
            // missing up to the moment it loads.
            return missing.contains(path) ? nullptr : &clip;
        };
    }

    // Shared by all resolved paths. A test can compare a record's clip pointer with this address
    // to see that the record took what the resolver returned.
    engine::AudioClip clip;
    // The broken cases write this path into a file to provoke the "cannot load" message.
    std::set<std::string> missing{"Sounds/missing.wav"};
    // Keeps repeats, so counting a path shows whether it was asked for more than once.
    std::vector<std::string> requested;
};

// A file that cannot be opened gives an empty string, not an error. Replace then fails because it
// does not find the text it looks for.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the real asset folder, so an edit to the authored tuning can fail here. The numbers below
// are the authored ones and have to be changed together with the files.
TEST(TuningLoaderTest, TheAuthoredTuningLoadsAndIsPlayable)
{
    FakeClips clips;
    const TuningLoadResult result = LoadGameTuning(FS_SOURCE_ASSETS, clips.Resolver(), kBar);
    // Compared before the pointer is tested, so that a failed load prints the loader's message and
    // not just a null tuning.
    ASSERT_EQ(result.error, "");
    ASSERT_NE(result.tuning, nullptr);
    const GameTuning& tuning = *result.tuning;

    // Looked up by name as plain text: the compiler would not notice a renamed record, but this
    // list does.
    for (const char* effect :
         {"ButtonClickForward", "ButtonClickBack", "RightAnswer", "WrongAnswer", "PanelOpen",
          "PanelClose", "EndFadeIn", "NewBestScore", "IntroJingle"}) {
        // Has to be an ASSERT, because the next line dereferences the same lookup.
        ASSERT_NE(tuning.FindAudioEffect(effect), nullptr) << effect;
        EXPECT_FALSE(tuning.FindAudioEffect(effect)->audioClips.empty()) << effect;
    }
    EXPECT_FLOAT_EQ(tuning.FindAudioEffect("WrongAnswer")->volume, 0.7f);
    EXPECT_FLOAT_EQ(tuning.FindAudioEffect("WrongAnswer")->pitch, 1);
    // Exactly one request: the loader must neither skip the clip nor resolve it twice.
    EXPECT_EQ(
        std::count(clips.requested.begin(), clips.requested.end(), "Sounds/click_forward.wav"), 1);

    ASSERT_EQ(tuning.musics.size(), 1u);
    const AudioMusicSO* menu = tuning.FindMusic(PossibleMusics::MENU);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name, "Menu");
    // The music record holds the very pointer the resolver gave.
    EXPECT_EQ(menu->audioClip, &clips.clip);
    EXPECT_EQ(std::count(clips.requested.begin(), clips.requested.end(), "Sounds/menu_music.ogg"),
              1);
    // A music without a record is allowed; the lookup answers null and the load still succeeds.
    EXPECT_EQ(tuning.FindMusic(PossibleMusics::ACTIVITY), nullptr);

    for (const char* animation : {"FadeIn", "SlideIn", "SoftFlicker", "ButtonPress",
                                  "ButtonRelease", "TutorialFadeIn", "TutorialFadeOut", "Pulse"}) {
        ASSERT_NE(tuning.FindAnimation(animation), nullptr) << animation;
    }
    const AnimationSO& slide = *tuning.FindAnimation("SlideIn");
    EXPECT_FLOAT_EQ(slide.animSpeed, 2);
    // The slide overshoots: its key at 0.7 has the value 1.08, and the curve then settles at
    // exactly 1.
    EXPECT_GT(slide.animationCurve.Evaluate(0.7f), 1);
    EXPECT_FLOAT_EQ(slide.animationCurve.Evaluate(1), 1);
    const AnimationSO& tutorialIn = *tuning.FindAnimation("TutorialFadeIn");
    ASSERT_EQ(tutorialIn.soundsOnTime.size(), 1u);
    // Compares addresses, not names: the sound must point at the effect record inside this same
    // tuning.
    EXPECT_EQ(tutorialIn.soundsOnTime[0].audioEffectSO, tuning.FindAudioEffect("PanelOpen"));
    EXPECT_FALSE(tutorialIn.soundsOnTime[0].hasAlreadyBeenPlayed);
    // Unlike the slide, the pulse has to end where it leaves nothing behind, at 0.
    EXPECT_FLOAT_EQ(tuning.FindAnimation("Pulse")->animationCurve.Evaluate(1), 0);

    const GameSettingsSO& settings = tuning.gameSettings;
    // The file gives only a name; the loader has to turn it into a pointer to the loaded
    // animation.
    EXPECT_EQ(settings.softFlickerAnimation, tuning.FindAnimation("SoftFlicker"));
    EXPECT_EQ(settings.maxSkips, 3);
    EXPECT_EQ(settings.pointsPerRight, 10);
    EXPECT_EQ(settings.nEjercicios1vs1, 5);
    // This is the minus sign U+2212, not the hyphen on the keyboard. They look alike, but the
    // strings differ in their bytes.
    EXPECT_EQ(settings.restaSign, "−");
    EXPECT_EQ(settings.addSubstractDiffDenoActivitySettings.maxDen, 6);
    // The authored range uses the whole bar. With fewer divisions in the scene the load itself
    // would be refused; with more, this line fails and asks for a decision on the tuning.
    EXPECT_EQ(settings.representActivitySettings.maxDen, kBar);
    EXPECT_EQ(settings.divideActivitySettings.gameTimeV2, 90);

    // The array is indexed by the enum value, so record i must be of kind i whatever the order in
    // the file.
    for (std::size_t i = 0; i < kActivityKindCount; ++i) {
        EXPECT_EQ(tuning.activities[i].activity_type, static_cast<ActivityKind>(i));
        EXPECT_FALSE(tuning.activities[i].nameInActivity.empty());
    }
    // The first kind can be played in multiplayer and the next two cannot. A later test removes
    // one of these "false" attributes and expects the default instead.
    EXPECT_TRUE(tuning.activities[0].canBePlayedInMultiplayer);
    EXPECT_FALSE(tuning.activities[1].canBePlayedInMultiplayer);
    EXPECT_FALSE(tuning.activities[2].canBePlayedInMultiplayer);

    // The selector's buttons keep their described timing.
    EXPECT_FLOAT_EQ(tuning.activityVariantButtonSetting.turnOnSelectedSpeed, 6);
    EXPECT_FLOAT_EQ(tuning.activityVariantButtonSetting.minimunPingPongAlpha, 0.6f);
    const CenterAnimationVariantButtonSettingsSO& centring =
        tuning.centerAnimationVariantButtonSettings;
    EXPECT_FLOAT_EQ(centring.moveVariantButtonSpeed, 0.8f);
    EXPECT_FLOAT_EQ(centring.moveVariantButtonCurve.Evaluate(1), 1);
    // The fade reaches its end at 0.6 of the progress, while the movement above is checked at 1.
    EXPECT_FLOAT_EQ(centring.fadeVariantButtonCurve.Evaluate(0.6f), 1) << "gone before the end";
}

TEST(TuningLoaderTest, UnknownNamesFindNoRecord)
{
    // An empty tuning, made without the loader: the lookups must answer null when there is nothing
    // to search.
    const GameTuning tuning;
    EXPECT_EQ(tuning.FindAudioEffect("Nope"), nullptr);
    EXPECT_EQ(tuning.FindAnimation("Nope"), nullptr);
    EXPECT_EQ(tuning.FindMusic(PossibleMusics::MENU), nullptr);
}

// A copy of the authored tuning in a private folder, so one file at a time can be broken.
class TuningFolder {
public:
    // The process id keeps test processes running side by side apart, and the counter separates
    // folders within one process. Members are initialised in the order they are declared, root
    // before authored, so root's initialiser must not use authored; the body may.
    TuningFolder()
        : root(fs::temp_directory_path() /
               ("fs_tuning_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
    {
        fs::create_directories(root / "Tuning");
        // Copies one level only. A subfolder in the authored tuning would make copy_file throw, so
        // the folder has to hold plain files.
        for (const fs::directory_entry& file : fs::directory_iterator(authored)) {
            fs::copy_file(file.path(), root / "Tuning" / file.path().filename());
        }
    }
    // Removes whatever a case has put there, including a FIFO or a dangling link; links are
    // deleted themselves and not followed.
    ~TuningFolder() { fs::remove_all(root); }
    // A copy would have the same root, and the first of the two to be destroyed would delete the
    // folder under the other.
    TuningFolder(const TuningFolder&) = delete;
    TuningFolder& operator=(const TuningFolder&) = delete;

    // Replaces the whole file. The stream is a temporary, so it is closed and its text flushed at
    // the end of the statement, before a loader can read the file.
    void Write(const std::string& file, const std::string& text)
    {
        std::ofstream(root / "Tuning" / file) << text;
    }

    // Starts from the authored file, not from the copy, so a second Replace on the same file would
    // discard the first. Only the first occurrence changes.
    void Replace(const std::string& file, const std::string& from, const std::string& to)
    {
        std::string text = ReadText(authored / file);
        const std::size_t at = text.find(from);
        // Catches cases that no longer fit an edited asset. The ASSERT leaves this helper only:
        // the test is marked as failed but goes on with an unchanged copy. Such an ASSERT also
        // needs a function that returns void.
        ASSERT_NE(at, std::string::npos) << from;
        Write(file, text.replace(at, from.size(), to));
    }

    // The assets root that is handed to the loader; the files themselves lie in "Tuning" below it.
    const fs::path root;

private:
    static inline int counter = 0;
    const fs::path authored = fs::path(FS_SOURCE_ASSETS) / "Tuning";
};

// One damaged file and the message it must give. The remaining files stay as authored, so the
// message can only come from this change.
struct BrokenCase {
    const char* name;
    const char* file;
    // Empty: `to` is the whole file. Otherwise the first `from` in the authored file becomes `to`.
    const char* from;
    // May be empty when `from` is not, which deletes the found text; the cases for missing records
    // and attributes use this.
    const char* to;
    const char* error;
};

// Without this GoogleTest would print the struct's bytes, which are pointers and say nothing about
// the case.
void PrintTo(const BrokenCase& c, std::ostream* out)
{
    *out << c.file;
}

class BrokenTuningTest : public ::testing::TestWithParam<BrokenCase> {};

// The expected prefix is "assets/Tuning/" even though the file lies in a temporary folder: the
// message names the file as an author knows it, not where it was read.
TEST_P(BrokenTuningTest, IsRejectedWithOneMessageNamingFileRecordAndField)
{
    const BrokenCase& broken = GetParam();
    TuningFolder folder;
    // The first character is read directly, so a case must give an empty string here and not
    // nullptr.
    if (*broken.from == '\0') {
        folder.Write(broken.file, broken.to);
    }
    else {
        // `from` has to match the authored text exactly, spaces and line breaks included. The case
        // that removes divideActivitySettings spans two lines, so even a new indentation in the
        // asset breaks it.
        folder.Replace(broken.file, broken.from, broken.to);
    }
    FakeClips clips;
    const TuningLoadResult result = LoadGameTuning(folder.root, clips.Resolver(), kBar);
    EXPECT_EQ(result.tuning, nullptr);
    EXPECT_EQ(result.error, std::string("assets/Tuning/") + broken.file + ": " + broken.error);
}

// Some rows depend on where a value fails. "1e30" fits a float and breaks the range, while "1e39"
// is beyond the largest float, about 3.4e38, and counts as no number. Key times must rise
// strictly: turning 0.7 into 0 repeats the first key's time and is refused. Renaming DIVIDE to
// MULTIPLICA leaves one kind twice and another absent, and the repeat is what gets reported. In
// the malformed text of 27 characters, offset 26 is the closing bracket.
const BrokenCase kBrokenCases[] = {
    {"MalformedXml", "GameSettings.xml", "", "<GameSettings maxSkips=\"3\">",
     "malformed XML at offset 26: Start-end tags mismatch"},
    {"WrongRoot", "Animations.xml", "", "<Animation name=\"FadeIn\"/>",
     "the root element must be <Animations>"},
    {"UnknownTopElement", "AudioEffects.xml", "", "<AudioEffects><Effect/></AudioEffects>",
     "Effect: unknown element"},
    {"EffectWithoutName", "AudioEffects.xml", "", "<AudioEffects><AudioEffect/></AudioEffects>",
     "AudioEffect[0].name: missing attribute"},
    {"VolumeNotANumber", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"loud\"",
     "AudioEffect \"WrongAnswer\".volume: \"loud\" is not a number"},
    {"VolumeWithADecimalComma", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"0,7\"",
     "AudioEffect \"WrongAnswer\".volume: \"0,7\" is not a number"},
    {"MisspeltVolume", "AudioEffects.xml", "volume=\"0.7\"", "volumen=\"0.7\"",
     "AudioEffect \"WrongAnswer\".volumen: unknown attribute"},
    {"NegativeVolume", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"-1\"",
     "AudioEffect \"WrongAnswer\".volume: must be from 0 to 1"},
    {"VolumeBeyondFull", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"1e30\"",
     "AudioEffect \"WrongAnswer\".volume: must be from 0 to 1"},
    {"PitchTooLow", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"0.7\" pitch=\"0.1\"",
     "AudioEffect \"WrongAnswer\".pitch: must be from 0.25 to 4"},
    {"PitchTooHigh", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"0.7\" pitch=\"1e9\"",
     "AudioEffect \"WrongAnswer\".pitch: must be from 0.25 to 4"},
    {"VolumeBeyondAFloat", "AudioEffects.xml", "volume=\"0.7\"", "volume=\"1e39\"",
     "AudioEffect \"WrongAnswer\".volume: \"1e39\" is not a number"},
    {"TwoEffectsWithOneName", "AudioEffects.xml", "name=\"ButtonClickBack\"",
     "name=\"ButtonClickForward\"",
     "AudioEffect \"ButtonClickForward\".name: another AudioEffect has this name"},
    {"ClipThatCannotLoad", "AudioEffects.xml", "Sounds/right.wav", "Sounds/missing.wav",
     "AudioEffect \"RightAnswer\".Clip[0].path: cannot load \"Sounds/missing.wav\""},
    {"ClipOutsideAssets", "AudioEffects.xml", "Sounds/wrong.wav", "../../etc/passwd",
     "AudioEffect \"WrongAnswer\".Clip[0].path: \"../../etc/passwd\" must be a relative path "
     "inside assets/"},
    {"MusicWithoutClip", "Music.xml", " audioClip=\"Sounds/menu_music.ogg\"", "",
     "AudioMusic \"Menu\".audioClip: missing attribute"},
    {"MusicClipThatCannotLoad", "Music.xml", "Sounds/menu_music.ogg", "Sounds/missing.wav",
     "AudioMusic \"Menu\".audioClip: cannot load \"Sounds/missing.wav\""},
    {"MusicClipOutsideAssets", "Music.xml", "Sounds/menu_music.ogg", "/etc/passwd",
     "AudioMusic \"Menu\".audioClip: \"/etc/passwd\" must be a relative path inside assets/"},
    {"UnknownMusic", "Music.xml", "possibleMusic=\"MENU\"", "possibleMusic=\"Menu\"",
     "AudioMusic \"Menu\".possibleMusic: unknown music \"Menu\""},
    {"MisspeltMusicField", "Music.xml",
     "audioClip=", "clip=", "AudioMusic \"Menu\".clip: unknown attribute"},
    {"TwoRecordsForOneMusic", "Music.xml", "",
     "<Music><AudioMusic name=\"A\" possibleMusic=\"ACTIVITY\" audioClip=\"Sounds/a.wav\"/>"
     "<AudioMusic name=\"B\" possibleMusic=\"ACTIVITY\" audioClip=\"Sounds/b.wav\"/></Music>",
     "AudioMusic \"B\".possibleMusic: another AudioMusic plays this music"},
    {"SpeedNotANumber", "Animations.xml", "animSpeed=\"3\"", "animSpeed=\"fast\"",
     "Animation \"FadeIn\".animSpeed: \"fast\" is not a number"},
    {"SpeedZero", "Animations.xml", "animSpeed=\"3\"", "animSpeed=\"0\"",
     "Animation \"FadeIn\".animSpeed: must be from 0.01 to 100"},
    {"SpeedBeyondAFrame", "Animations.xml", "animSpeed=\"3\"", "animSpeed=\"1e20\"",
     "Animation \"FadeIn\".animSpeed: must be from 0.01 to 100"},
    {"KeyBeforeTheStart", "Animations.xml", "<Key time=\"0\"", "<Key time=\"-1\"",
     "Animation \"FadeIn\".Key[0].time: must be from 0 to 1000"},
    {"HugeKeyValue", "Animations.xml", "<Key time=\"0.7\" value=\"1.08\"",
     "<Key time=\"0.7\" value=\"1e30\"",
     "Animation \"SlideIn\".Key[1].value: must be from -1000 to 1000"},
    {"KeyWithoutValue", "Animations.xml", "<Key time=\"0.7\" value=\"1.08\"", "<Key time=\"0.7\"",
     "Animation \"SlideIn\".Key[1].value: missing attribute"},
    {"KeysOutOfOrder", "Animations.xml", "<Key time=\"0.7\"", "<Key time=\"0\"",
     "Animation \"SlideIn\".Key[1].time: must be after the previous key's time (0.000000)"},
    {"CurveWithoutKeys", "Animations.xml", "",
     "<Animations><Animation name=\"Still\"/></Animations>",
     "Animation \"Still\".Key: the curve needs at least one key"},
    {"SoundOfUnknownEffect", "Animations.xml", "effect=\"PanelOpen\"", "effect=\"Boom\"",
     "Animation \"TutorialFadeIn\".Sound[0].effect: unknown audio effect \"Boom\""},
    {"SoundPastTheEnd", "Animations.xml", "<Sound time=\"0\" effect=\"PanelOpen\"/>",
     "<Sound time=\"1.5\" effect=\"PanelOpen\"/>",
     "Animation \"TutorialFadeIn\".Sound[0].time: must be a progress between 0 and 1"},
    {"UnknownSoftFlicker", "GameSettings.xml", "softFlickerAnimation=\"SoftFlicker\"",
     "softFlickerAnimation=\"Flash\"", "softFlickerAnimation: unknown animation \"Flash\""},
    {"MisspeltSettingsElement", "GameSettings.xml", "<divideActivitySettings", "<divideSettings",
     "divideSettings: unknown element"},
    {"MissingSettingsElement", "GameSettings.xml",
     "  <divideActivitySettings gameTimeV1=\"120\" minNum=\"1\" maxNum=\"9\" minDen=\"2\" "
     "maxDen=\"9\"\n                          gameTimeV2=\"90\" minNumV2=\"1\" maxNumV2=\"9\" "
     "minDenV2=\"2\" maxDenV2=\"9\"/>",
     "", "divideActivitySettings: missing element"},
    {"PointsThatOverflowTheScore", "GameSettings.xml", "pointsPerRight=\"10\"",
     "pointsPerRight=\"2147483647\"", "pointsPerRight: must be from 1 to 1000"},
    {"FractionalNumerator", "GameSettings.xml",
     "<addSubstractActivitySettings gameTimeV1=\"120\" minNum=\"1\" maxNum=\"9\"",
     "<addSubstractActivitySettings gameTimeV1=\"120\" minNum=\"1\" maxNum=\"2.5\"",
     "addSubstractActivitySettings.maxNum: \"2.5\" is not a whole number"},
    {"MissingSettingsField", "GameSettings.xml", "<multiplyActivitySettings gameTimeV1=\"120\"",
     "<multiplyActivitySettings", "multiplyActivitySettings.gameTimeV1: missing attribute"},
    {"EmptySign", "GameSettings.xml", "sumaSign=\"+\"", "sumaSign=\"\"",
     "sumaSign: must not be empty"},
    {"SubtractionThatCanNeverBeDrawn", "GameSettings.xml",
     "<addSubstractActivitySettings gameTimeV1=\"120\" minNum=\"1\" maxNum=\"9\"",
     "<addSubstractActivitySettings gameTimeV1=\"120\" minNum=\"1\" maxNum=\"1\"",
     "addSubstractActivitySettings.maxNum: must be at least minDen (2) so a subtraction can be "
     "drawn"},
    {"UnknownKind", "Activities.xml", "activity_type=\"SUMA_Y_RESTA_DISTINTO_DEMOM\"",
     "activity_type=\"SUMA_Y_RESTA_DISTINTO_DENOM\"",
     "Activity \"SUMA_Y_RESTA_DISTINTO_DENOM\".activity_type: unknown kind "
     "\"SUMA_Y_RESTA_DISTINTO_DENOM\""},
    {"KindTwice", "Activities.xml", "activity_type=\"DIVIDE\"", "activity_type=\"MULTIPLICA\"",
     "Activity \"MULTIPLICA\".activity_type: a second record for this kind"},
    {"KindMissing", "Activities.xml",
     "<Activity activity_type=\"DIVIDE\" nameInMenu=\"Divide\" nameInActivity=\"Divide the "
     "fractions\"/>",
     "", "Activity \"DIVIDE\": missing record"},
    {"MultiplayerNotABoolean", "Activities.xml", "canBePlayedInMultiplayer=\"false\"",
     "canBePlayedInMultiplayer=\"no\"",
     "Activity \"FRACCIONES_EQUIVALENTES\".canBePlayedInMultiplayer: \"no\" is not true or false"},
    {"HighlightThatNeverFadesIn", "SelectorButtons.xml", "turnOnSelectedSpeed=\"6\"",
     "turnOnSelectedSpeed=\"0\"",
     "ActivityVariantButtonSetting.turnOnSelectedSpeed: must be positive"},
    {"PulseFloorAtFullAlpha", "SelectorButtons.xml", "minimunPingPongAlpha=\"0.6\"",
     "minimunPingPongAlpha=\"1\"",
     "ActivityVariantButtonSetting.minimunPingPongAlpha: must be at least 0 and below 1"},
    {"MisspeltHighlightField", "SelectorButtons.xml", "alphaPingPongSpeed=", "alphaPingPong=",
     "ActivityVariantButtonSetting.alphaPingPong: unknown attribute"},
    {"MissingCentringRecord", "SelectorButtons.xml", "",
     "<SelectorButtons><ActivityVariantButtonSetting/></SelectorButtons>",
     "CenterAnimationVariantButtonSettings: missing element"},
    {"SlideThatGoesBackwards", "SelectorButtons.xml", "moveVariantButtonSpeed=\"0.8\"",
     "moveVariantButtonSpeed=\"-1\"",
     "CenterAnimationVariantButtonSettings.moveVariantButtonSpeed: must be positive"},
    {"CentringCurveKeysOutOfOrder", "SelectorButtons.xml", "<Key time=\"0.6\"", "<Key time=\"0\"",
     "CenterAnimationVariantButtonSettings.fadeVariantButtonCurve.Key[1].time: must be after the "
     "previous key's time (0.000000)"},
    {"CentringCurveWithoutKeys", "SelectorButtons.xml", "",
     "<SelectorButtons><ActivityVariantButtonSetting/><CenterAnimationVariantButtonSettings>"
     "<moveVariantButtonCurve/></CenterAnimationVariantButtonSettings></SelectorButtons>",
     "CenterAnimationVariantButtonSettings.moveVariantButtonCurve.Key: the curve needs at least "
     "one key"},
};

// The names end up in the test names, so they must be unique within this table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BrokenTuningTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A way to make one tuning file unreadable, with the reason the loader must give for it.
struct UnreadableCase {
    const char* name;
    // Puts something that is not a readable file where the file belongs.
    void (*replace)(const fs::path& file);
    // The last part of the message, after the path that was looked for.
    const char* problem;
};

void PrintTo(const UnreadableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnreadableTuningTest : public ::testing::TestWithParam<UnreadableCase> {};

// Refused before any byte is read: a folder would make the XML reader ask for an absurd size, a
// FIFO would keep it waiting for ever.
TEST_P(UnreadableTuningTest, IsRefusedBeforeReadingWithWhereItWasLookedFor)
{
    TuningFolder folder;
    const fs::path file = folder.root / "Tuning" / "Activities.xml";
    // The path must be free first: neither a folder, a FIFO nor a link can be created over the
    // copied file. For the Missing case this removal is the whole change.
    fs::remove(file);
    GetParam().replace(file);
    FakeClips clips;
    const TuningLoadResult result = LoadGameTuning(folder.root, clips.Resolver(), kBar);
    EXPECT_EQ(result.tuning, nullptr);
    // Here the message holds both names, the one under assets/Tuning/ and the real path, so a
    // reader can see which folder was searched.
    EXPECT_EQ(result.error, "assets/Tuning/Activities.xml: cannot read " + file.string() + ": " +
                                GetParam().problem);
}

// "Files" is used as a prefix twice without a clash, because the suite name follows it. The
// dangling link points at a name with ".gone" added, which is not created; the check follows the
// link and so reports a file that does not exist, not a wrong kind of file.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableTuningTest,
    ::testing::Values(UnreadableCase{"Missing", [](const fs::path&) {}, "it does not exist"},
                      UnreadableCase{"Folder", [](const fs::path& f) { fs::create_directory(f); },
                                     "it is a folder, not a file"},
                      UnreadableCase{"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
                                     "it is not a regular file"},
                      UnreadableCase{
                          "DanglingLink",
                          [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); },
                          "it does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// ReadGameTuning works on texts already in memory. Given none, it must report a missing file
// instead of returning an empty tuning, and AudioEffects.xml is the one it names first.
TEST(TuningLoaderTest, TheReaderOnTextsNamesAFileItWasNotGiven)
{
    FakeClips clips;
    const TuningLoadResult result = ReadGameTuning({}, clips.Resolver(), kBar);
    EXPECT_EQ(result.tuning, nullptr);
    EXPECT_EQ(result.error, "assets/Tuning/AudioEffects.xml: missing");
}

// The authored files are unchanged here; only the clip is absent. One sound that cannot be loaded
// must refuse the whole tuning, with a message that leads to the effect and the index of its clip.
TEST(TuningLoaderTest, ASoundFileThatDoesNotExistYetIsAnError)
{
    FakeClips clips;
    clips.missing.insert("Sounds/new_best.wav");
    const TuningLoadResult result = LoadGameTuning(FS_SOURCE_ASSETS, clips.Resolver(), kBar);
    EXPECT_EQ(result.tuning, nullptr);
    EXPECT_EQ(result.error, "assets/Tuning/AudioEffects.xml: AudioEffect \"NewBestScore\".Clip[0]"
                            ".path: cannot load \"Sounds/new_best.wav\"");
}

TEST(TuningLoaderTest, OptionalAttributesTakeTheRecordDefaults)
{
    TuningFolder folder;
    // These two effects are all that is left. PanelOpen cannot be dropped, because TutorialFadeIn
    // refers to it and an unknown effect would stop the load. PanelClose has no Clip at all, which
    // is accepted and gives an empty list.
    folder.Write("AudioEffects.xml", "<AudioEffects><AudioEffect name=\"PanelOpen\">"
                                     "<Clip path=\"Sounds/a.wav\"/></AudioEffect>"
                                     "<AudioEffect name=\"PanelClose\"/></AudioEffects>");
    // Removes the first "false", which belongs to the record at index 1. The authored value there
    // is false, so the true expected below can only be the default.
    folder.Replace("Activities.xml", " canBePlayedInMultiplayer=\"false\"", "");
    FakeClips clips;
    const TuningLoadResult result = LoadGameTuning(folder.root, clips.Resolver(), kBar);
    ASSERT_EQ(result.error, "");
    // A reference into the loaded tuning, valid only while result lives. The ASSERT above keeps a
    // failed load from being dereferenced.
    const AudioEffectSO& open = *result.tuning->FindAudioEffect("PanelOpen");
    EXPECT_FLOAT_EQ(open.volume, 1);
    EXPECT_FLOAT_EQ(open.pitch, 1);
    EXPECT_TRUE(result.tuning->FindAudioEffect("PanelClose")->audioClips.empty());
    EXPECT_TRUE(result.tuning->activities[1].canBePlayedInMultiplayer);
}

TEST(TuningLoaderTest, TheSelectorButtonsTakeTheRecordDefaultsForWhatIsLeftOut)
{
    TuningFolder folder;
    // Both elements must be present, even if empty; leaving one out is an error. Their attributes
    // and curves may be left out. A curve element without keys is a different matter and is
    // refused.
    folder.Write("SelectorButtons.xml",
                 "<SelectorButtons><ActivityVariantButtonSetting/>"
                 "<CenterAnimationVariantButtonSettings/></SelectorButtons>");
    FakeClips clips;
    const TuningLoadResult result = LoadGameTuning(folder.root, clips.Resolver(), kBar);
    ASSERT_EQ(result.error, "");
    const ActivityVariantButtonSettingSO& highlight = result.tuning->activityVariantButtonSetting;
    // The expected numbers are the record's own defaults. Some equal the authored ones, so only
    // the replaced file shows that they do not come from the asset.
    EXPECT_FLOAT_EQ(highlight.alphaPingPongSpeed, 0.5f);
    EXPECT_FLOAT_EQ(highlight.minimunPingPongAlpha, 0.6f);
    EXPECT_FLOAT_EQ(highlight.turnOffSelectedSpeed, 4);
    EXPECT_FLOAT_EQ(highlight.turnOnSelectedSpeed, 6);
    const CenterAnimationVariantButtonSettingsSO& centring =
        result.tuning->centerAnimationVariantButtonSettings;
    EXPECT_FLOAT_EQ(centring.fadeVariantButtonSpeed, 0.8f);
    EXPECT_FLOAT_EQ(centring.moveVariantButtonSpeed, 0.8f);
    // Measured at 0.25 because an eased curve can also pass through 0.5 at the middle: smoothstep,
    // for one, gives about 0.156 here.
    EXPECT_FLOAT_EQ(centring.moveVariantButtonCurve.Evaluate(0.25f), 0.25f) << "linear";
    EXPECT_FLOAT_EQ(centring.fadeVariantButtonCurve.Evaluate(0.25f), 0.25f) << "linear";
}

} // namespace
