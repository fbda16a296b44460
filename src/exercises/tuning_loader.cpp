/*
 * Turns the XML tuning files into one GameTuning, or into the text of a problem and no tuning at
 * all. LoadGameTuning loads the file texts from disk, then ReadGameTuning parses them one after
 * another in a fixed order, because later records look up earlier ones by name. For each file,
 * ReadTuningText checks the root element and passes it to that file's reader function, which walks
 * the records with TuningRecordReader objects. These share one error string per file, and an empty
 * string means success. The first file with a problem ends the work, and the half-filled tuning is
 * dropped.
 */
#include "exercises/tuning_loader.h"

#include "engine/asset_file.h"
#include "exercises/activity_kind_names.h"
#include "exercises/tuning_limits.h"
#include "exercises/tuning_record_reader.h"

#include <pugixml.hpp>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// These names depend on the positions in kTuningFiles. Reordering that array without changing the
// indices here would hand a file's text to the wrong reader, which then stops at the root element
// check.
constexpr const char* kAudioEffectsFile = kTuningFiles[0];
constexpr const char* kMusicFile = kTuningFiles[1];
constexpr const char* kAnimationsFile = kTuningFiles[2];
constexpr const char* kGameSettingsFile = kTuningFiles[3];
constexpr const char* kActivitiesFile = kTuningFiles[4];
constexpr const char* kSelectorButtonsFile = kTuningFiles[5];

// Sound: an effect plays at most at the full volume of its clip; pitch is a speed factor, two
// octaves either way.
constexpr float kMinVolume = 0.0f;
constexpr float kMaxVolume = 1.0f;
// Each octave doubles the factor, so two octaves down is 1/4 and two octaves up is 4.
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;
// Animations: a speed of 100 plays a one-second curve in a frame and a half; curves are drawn in
// screen units and progress, far below this.
constexpr float kMinAnimSpeed = 0.01f;
constexpr float kMaxAnimSpeed = 100.0f;
// Bounds a key's value and both tangents in either direction, and its time from 0 upwards.
constexpr float kMaxCurveMagnitude = 1000.0f;

using RootReader = std::function<void(pugi::xml_node root, std::string& error)>;

// "AudioEffect \"Click\"" once the record has a name, "AudioEffect[3]" before.
std::string RecordLabel(const char* element, pugi::xml_node node, const char* nameAttribute,
                        int index)
{
    // pugixml returns an empty string, not null, for an absent attribute, so a missing name and an
    // empty one both fall back to the index.
    const char* name = node.attribute(nameAttribute).value();
    if (*name == '\0') {
        return std::string(element) + "[" + std::to_string(index) + "]";
    }
    return std::string(element) + " \"" + name + "\"";
}

std::string IndexedLabel(const std::string& record, const char* element, int index)
{
    // Nests labels with a zero-based index, so the second clip of an effect reads AudioEffect
    // "Click".Clip[1] in a message.
    return record + "." + element + "[" + std::to_string(index) + "]";
}

// Clip paths come from a data file: keep them inside the assets folder.
bool IsInsideAssets(const std::string& relativePath)
{
    // The check looks at the text of the path only and does not touch the disk. A root path covers
    // more than absolute paths: on Windows a drive name without a slash has one too.
    const std::filesystem::path path(relativePath);
    if (path.has_root_path()) {
        return false;
    }
    for (const std::filesystem::path& part : path) {
        // A parent step is refused wherever it stands, so "a/../b" fails although it would end up
        // inside the folder again. A name that merely contains two dots, such as "a..b", is a
        // different component and passes.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// One entry of the table in ReadGameTuning. The relative path is both the key into the texts and
// the name shown in messages. The reader function there captures local variables by reference, so
// an entry must not outlive that call.
struct TuningFile {
    const char* relativePath;
    const char* rootElement;
    RootReader read;
};

// Parses one file's text and hands its root element to its reader; returns the problem prefixed
// with the file's name, or "" when the file was read.
std::string ReadTuningText(const TuningTexts& texts, const TuningFile& file)
{
    const auto found = texts.find(file.relativePath);
    std::string problem;
    // The nodes given to the reader are handles into this document, so they are valid only until
    // this function returns and must not be stored in the tuning.
    pugi::xml_document document;
    // Keep line feeds inside attributes: texts may be multi-line.
    const pugi::xml_parse_result parsed =
        found == texts.end()
            ? pugi::xml_parse_result()
            : document.load_buffer(found->second.data(), found->second.size(),
                                   pugi::parse_default & ~pugi::parse_wconv_attribute);
    // A default parse result counts as failed too, so a missing text has to be told apart before
    // the parse status is looked at.
    if (found == texts.end()) {
        problem = "missing";
    }
    else if (!parsed) {
        problem = "malformed XML at offset " + std::to_string(parsed.offset) + ": " +
                  parsed.description();
    }
    else if (std::string_view(document.document_element().name()) != file.rootElement) {
        problem = std::string("the root element must be <") + file.rootElement + ">";
    }
    else {
        file.read(document.document_element(), problem);
    }
    return problem.empty() ? "" : std::string("assets/") + file.relativePath + ": " + problem;
}

// The whole file, or the problem naming it.
std::string ReadWhole(const std::filesystem::path& full, std::string& bytes)
{
    if (const std::optional<std::string> problem = engine::AssetFile::Problem(full.string())) {
        return "cannot read " + full.string() + ": " + *problem;
    }
    // Binary mode keeps the bytes as they are on disk, so an offset in a parse error counts the
    // file's own bytes, also where line ends are two characters.
    std::ifstream file(full, std::ios::binary);
    std::ostringstream contents;
    // For an empty file this puts the failure on the string stream, not on the file, so the empty
    // text is returned without a problem here and is rejected later, when it is parsed as XML.
    contents << file.rdbuf();
    if (!file) {
        return "cannot read " + full.string();
    }
    bytes = contents.str();
    return "";
}

// The clip a record's field names; nullptr once the reader has failed.
const engine::AudioClip* ReadClip(TuningRecordReader& reader, const char* field,
                                  const AudioClipResolver& resolveClip)
{
    // Stop before the path is used if the field itself could not be read; the reader has already
    // recorded why.
    const std::string path = reader.Text(field);
    if (reader.Failed()) {
        return nullptr;
    }
    if (!IsInsideAssets(path)) {
        reader.Fail(field, "\"" + path + "\" must be a relative path inside assets/");
        return nullptr;
    }
    // The resolver sees only paths that passed the check above. The result is a plain pointer that
    // this code stores but does not own or free.
    const engine::AudioClip* clip = resolveClip(path);
    if (!clip) {
        // A null result is thus reported in each case, so callers may stop on null without adding
        // a message.
        reader.Fail(field, "cannot load \"" + path + "\"");
    }
    return clip;
}

void ReadClips(pugi::xml_node node, const TuningRecordReader& effectReader,
               const AudioClipResolver& resolveClip, AudioEffectSO& effect, std::string& error)
{
    // An effect without any Clip element is accepted and keeps an empty clip list.
    int index = 0;
    for (const pugi::xml_node clipNode : node.children("Clip")) {
        TuningRecordReader reader(clipNode, IndexedLabel(effectReader.Record(), "Clip", index++),
                                  error);
        reader.RejectUnknown({"path"}, {});
        const engine::AudioClip* clip = ReadClip(reader, "path", resolveClip);
        if (!clip) {
            // No message is needed here, as ReadClip has recorded one in the error string shared
            // with the caller's reader. The caller then leaves before it stores the effect.
            return;
        }
        effect.audioClips.push_back(clip);
    }
}

void ReadAudioEffects(pugi::xml_node root, const AudioClipResolver& resolveClip, GameTuning& tuning,
                      std::string& error)
{
    TuningRecordReader(root, "", error).RejectUnknown({}, {"AudioEffect"});
    int index = 0;
    for (const pugi::xml_node node : root.children("AudioEffect")) {
        TuningRecordReader reader(node, RecordLabel("AudioEffect", node, "name", index++), error);
        reader.RejectUnknown({"name", "volume", "pitch"}, {"Clip"});
        auto effect = std::make_unique<AudioEffectSO>();
        effect->name = reader.Text("name");
        // The default of the new record is passed as the fallback, and the range checks below
        // apply to whatever value results.
        effect->volume = reader.Float("volume", effect->volume);
        effect->pitch = reader.Float("pitch", effect->pitch);
        reader.RequireBetween("volume", effect->volume, kMinVolume, kMaxVolume);
        reader.RequireBetween("pitch", effect->pitch, kMinPitch, kMaxPitch);
        // The check must come before the emplace below, which would silently keep the first record
        // when a name repeats.
        if (tuning.audioEffects.contains(effect->name)) {
            reader.Fail("name", "another AudioEffect has this name");
        }
        ReadClips(node, reader, resolveClip, *effect, error);
        if (reader.Failed()) {
            return;
        }
        tuning.audioEffects.emplace(effect->name, std::move(effect));
    }
}

std::optional<PossibleMusics> PossibleMusicsFromName(std::string_view name)
{
    // Goes through the enum values by number, so they must run from 0 without gaps.
    // PossibleMusicsName stays the only table of names, and the match is exact, including case.
    for (std::size_t i = 0; i < kPossibleMusicsCount; ++i) {
        const auto music = static_cast<PossibleMusics>(i);
        if (name == PossibleMusicsName(music)) {
            return music;
        }
    }
    return std::nullopt;
}

void ReadMusic(pugi::xml_node root, const AudioClipResolver& resolveClip, GameTuning& tuning,
               std::string& error)
{
    TuningRecordReader(root, "", error).RejectUnknown({}, {"AudioMusic"});
    int index = 0;
    for (const pugi::xml_node node : root.children("AudioMusic")) {
        TuningRecordReader reader(node, RecordLabel("AudioMusic", node, "name", index++), error);
        reader.RejectUnknown({"name", "possibleMusic", "audioClip"}, {});
        auto music = std::make_unique<AudioMusicSO>();
        music->name = reader.Text("name");
        const std::string identifier = reader.Text("possibleMusic");
        const std::optional<PossibleMusics> possibleMusic = PossibleMusicsFromName(identifier);
        // What must be unique here is the music played, not the name: two records may share a
        // name. FindMusic sees only earlier records, since this one is added at the end of the
        // loop body.
        if (!possibleMusic) {
            reader.Fail("possibleMusic", "unknown music \"" + identifier + "\"");
        }
        else if (tuning.FindMusic(*possibleMusic)) {
            reader.Fail("possibleMusic", "another AudioMusic plays this music");
        }
        // With an unknown identifier the record keeps its default, which does no harm because the
        // failure recorded above stops it from being added.
        music->possibleMusic = possibleMusic.value_or(music->possibleMusic);
        music->audioClip = ReadClip(reader, "audioClip", resolveClip);
        if (reader.Failed()) {
            return;
        }
        tuning.musics.push_back(std::move(music));
    }
}

void ReadCurveKeys(pugi::xml_node node, const TuningRecordReader& animationReader,
                   engine::AnimationCurve& curve, std::string& error)
{
    // Keys are appended to the curve as given, so a caller that wants to replace existing keys has
    // to clear them first.
    int index = 0;
    for (const pugi::xml_node keyNode : node.children("Key")) {
        TuningRecordReader reader(keyNode, IndexedLabel(animationReader.Record(), "Key", index++),
                                  error);
        reader.RejectUnknown({"time", "value", "inTangent", "outTangent"}, {});
        // Braces evaluate their values from left to right, so with several bad attributes the
        // fields are read, and problems met, in this fixed order.
        const engine::AnimationCurve::Key key{reader.Float("time"), reader.Float("value"),
                                              reader.Float("inTangent"),
                                              reader.Float("outTangent")};
        reader.RequireBetween("time", key.time, 0.0f, kMaxCurveMagnitude);
        reader.RequireBetween("value", key.value, -kMaxCurveMagnitude, kMaxCurveMagnitude);
        reader.RequireBetween("inTangent", key.inTangent, -kMaxCurveMagnitude, kMaxCurveMagnitude);
        reader.RequireBetween("outTangent", key.outTangent, -kMaxCurveMagnitude,
                              kMaxCurveMagnitude);
        // Equal times would make a segment of zero length.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time) {
            reader.Fail("time", "must be after the previous key's time (" +
                                    std::to_string(curve.keys.back().time) + ")");
        }
        // A faulty key is added as well and the loop goes on; the recorded error makes the whole
        // tuning fail in the end.
        curve.keys.push_back(key);
    }
}

void ReadSoundsOnTime(pugi::xml_node node, const TuningRecordReader& animationReader,
                      const GameTuning& tuning, AnimationSO& animation, std::string& error)
{
    int index = 0;
    for (const pugi::xml_node soundNode : node.children("Sound")) {
        TuningRecordReader reader(soundNode,
                                  IndexedLabel(animationReader.Record(), "Sound", index++), error);
        reader.RejectUnknown({"time", "effect"}, {});
        SoundOnTimeAnim sound;
        sound.time = reader.Float("time");
        const std::string effectName = reader.Text("effect");
        // The effect is found by name among those already read, which is why the effects file has
        // to come before the animations file.
        sound.audioEffectSO = tuning.FindAudioEffect(effectName);
        if (sound.time < 0 || sound.time > 1) {
            reader.Fail("time", "must be a progress between 0 and 1");
        }
        if (!sound.audioEffectSO) {
            reader.Fail("effect", "unknown audio effect \"" + effectName + "\"");
        }
        animation.soundsOnTime.push_back(sound);
    }
}

void ReadAnimations(pugi::xml_node root, GameTuning& tuning, std::string& error)
{
    TuningRecordReader(root, "", error).RejectUnknown({}, {"Animation"});
    int index = 0;
    for (const pugi::xml_node node : root.children("Animation")) {
        TuningRecordReader reader(node, RecordLabel("Animation", node, "name", index++), error);
        reader.RejectUnknown({"name", "animSpeed"}, {"Key", "Sound"});
        auto animation = std::make_unique<AnimationSO>();
        animation->name = reader.Text("name");
        animation->animSpeed = reader.Float("animSpeed", animation->animSpeed);
        reader.RequireBetween("animSpeed", animation->animSpeed, kMinAnimSpeed, kMaxAnimSpeed);
        // Same rule as for effects: a repeated name would otherwise be dropped by the emplace
        // without a word.
        if (tuning.animations.contains(animation->name)) {
            reader.Fail("name", "another Animation has this name");
        }
        ReadCurveKeys(node, reader, animation->animationCurve, error);
        if (animation->animationCurve.keys.empty()) {
            reader.Fail("Key", "the curve needs at least one key");
        }
        ReadSoundsOnTime(node, reader, tuning, *animation, error);
        if (reader.Failed()) {
            return;
        }
        tuning.animations.emplace(animation->name, std::move(animation));
    }
}

void ReadActivitySettings(TuningRecordReader reader, ActivitySettings& settings)
{
    // The reader is taken by value because the caller passes the temporary that Child returns. No
    // ranges are checked here; that waits until the whole settings file is read, since the limits
    // compare fields with each other.
    reader.RejectUnknown({"gameTimeV1", "minNum", "maxNum", "minDen", "maxDen", "gameTimeV2",
                          "minNumV2", "maxNumV2", "minDenV2", "maxDenV2"},
                         {});
    settings.gameTimeV1 = reader.Int("gameTimeV1");
    settings.minNum = reader.Int("minNum");
    settings.maxNum = reader.Int("maxNum");
    settings.minDen = reader.Int("minDen");
    settings.maxDen = reader.Int("maxDen");
    settings.gameTimeV2 = reader.Int("gameTimeV2");
    settings.minNumV2 = reader.Int("minNumV2");
    settings.maxNumV2 = reader.Int("maxNumV2");
    settings.minDenV2 = reader.Int("minDenV2");
    settings.maxDenV2 = reader.Int("maxDenV2");
}

void ReadGameSettings(pugi::xml_node root, int32_t barCapacity, GameTuning& tuning,
                      std::string& error)
{
    // The empty label lets fields of the root be named alone, in the same "field.path" form that
    // FindTuningLimitViolation uses.
    TuningRecordReader reader(root, "", error);
    // The loop below reads a child for each activity kind, so a kind added to the enum also needs
    // its element here, or its settings would be rejected as unknown.
    std::initializer_list<std::string_view> settingsElements = {
        GameSettingsSO::SettingsFieldName(ActivityKind::REPRESENTA),
        GameSettingsSO::SettingsFieldName(ActivityKind::FRACCIONES_EQUIVALENTES),
        GameSettingsSO::SettingsFieldName(ActivityKind::SIMPLIFICA),
        GameSettingsSO::SettingsFieldName(ActivityKind::SUMA_Y_RESTA),
        GameSettingsSO::SettingsFieldName(ActivityKind::SUMA_Y_RESTA_DISTINTO_DEMOM),
        GameSettingsSO::SettingsFieldName(ActivityKind::MULTIPLICA),
        GameSettingsSO::SettingsFieldName(ActivityKind::DIVIDE)};
    reader.RejectUnknown({"softFlickerAnimation", "maxSkips", "pointsPerRight", "nEjercicios1vs1",
                          "sumaSign", "restaSign", "multSign", "divSign"},
                         settingsElements);
    GameSettingsSO& settings = tuning.gameSettings;
    const std::string flickerName = reader.Text("softFlickerAnimation");
    // Needs the animations file to have been read already.
    settings.softFlickerAnimation = tuning.FindAnimation(flickerName);
    if (!settings.softFlickerAnimation) {
        reader.Fail("softFlickerAnimation", "unknown animation \"" + flickerName + "\"");
    }
    settings.maxSkips = reader.Int("maxSkips", settings.maxSkips);
    settings.pointsPerRight = reader.Int("pointsPerRight", settings.pointsPerRight);
    for (std::size_t i = 0; i < kActivityKindCount; ++i) {
        const auto kind = static_cast<ActivityKind>(i);
        ReadActivitySettings(reader.Child(GameSettingsSO::SettingsFieldName(kind)),
                             *settings.SettingsFor(kind));
    }
    settings.nEjercicios1vs1 = reader.Int("nEjercicios1vs1");
    settings.sumaSign = reader.Text("sumaSign");
    settings.restaSign = reader.Text("restaSign");
    settings.multSign = reader.Text("multSign");
    settings.divSign = reader.Text("divSign");
    // The assignment below overwrites the error, with "" when no limit is broken. Without this
    // test it could erase an earlier message and let a half-read file pass. It also keeps the
    // limits from judging values that were never read. Example: for MULTIPLICA a maxNum of 31
    // gives 31 * 31 = 961, which fits three digits, while 32 gives 1024 and is reported.
    if (!reader.Failed()) {
        error = FindTuningLimitViolation(settings, barCapacity).value_or("");
    }
}

void ReadActivity(pugi::xml_node node, int index, GameTuning& tuning,
                  std::array<bool, kActivityKindCount>& seen, std::string& error)
{
    TuningRecordReader reader(node, RecordLabel("Activity", node, "activity_type", index), error);
    reader.RejectUnknown(
        {"activity_type", "nameInMenu", "nameInActivity", "canBePlayedInMultiplayer"}, {});
    const std::string kindName = reader.Text("activity_type");
    const std::optional<ActivityKind> kind = ActivityKindFromName(kindName);
    if (!kind) {
        reader.Fail("activity_type", "unknown kind \"" + kindName + "\"");
        // Without a kind there is no slot to fill, so the other fields are not read.
        return;
    }
    // The kind's number is the index into the activities, so the order of records in the file does
    // not matter.
    const auto slot = static_cast<std::size_t>(*kind);
    if (seen[slot]) {
        reader.Fail("activity_type", "a second record for this kind");
    }
    // Marked before the remaining fields are read, so a record with a bad field is not taken for a
    // missing one.
    seen[slot] = true;
    ActivitySO& activity = tuning.activities[slot];
    activity.activity_type = *kind;
    activity.nameInMenu = reader.Text("nameInMenu");
    activity.nameInActivity = reader.Text("nameInActivity");
    activity.canBePlayedInMultiplayer =
        reader.Bool("canBePlayedInMultiplayer", activity.canBePlayedInMultiplayer);
}

void ReadActivities(pugi::xml_node root, GameTuning& tuning, std::string& error)
{
    TuningRecordReader(root, "", error).RejectUnknown({}, {"Activity"});
    std::array<bool, kActivityKindCount> seen{};
    int index = 0;
    for (const pugi::xml_node node : root.children("Activity")) {
        ReadActivity(node, index++, tuning, seen, error);
    }
    for (std::size_t i = 0; i < kActivityKindCount; ++i) {
        // Each kind needs a record. The test for an empty error keeps an earlier message, such as
        // an unknown kind that left a slot unfilled, and also means that only the first missing
        // kind is named.
        if (!seen[i] && error.empty()) {
            error = std::string("Activity \"") + ActivityKindName(static_cast<ActivityKind>(i)) +
                    "\": missing record";
        }
    }
}

// A speed of 0 would leave a fade or a slide short of its end for good.
float PositiveFloat(TuningRecordReader& reader, const char* field, float fallback)
{
    const float value = reader.Float(field, fallback);
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    // The fallback goes through the same test.
    if (!(value > 0)) {
        reader.Fail(field, "must be positive");
    }
    return value;
}

// An optional curve element of a record; the record keeps its own curve when there is none.
void ReadOptionalCurve(pugi::xml_node recordNode, const TuningRecordReader& record,
                       const char* field, engine::AnimationCurve& curve, std::string& error)
{
    const pugi::xml_node node = recordNode.child(field);
    // An absent element gives a null node, which tests as false.
    if (!node) {
        return;
    }
    TuningRecordReader reader(node, record.Record() + "." + field, error);
    reader.RejectUnknown({}, {"Key"});
    // The record's own keys must go first, because ReadCurveKeys appends and compares times. If
    // they ended at time 1, a new first key at time 0 would be refused.
    curve.keys.clear();
    ReadCurveKeys(node, reader, curve, error);
    if (curve.keys.empty()) {
        reader.Fail("Key", "the curve needs at least one key");
    }
}

void ReadSelectorButtons(pugi::xml_node root, GameTuning& tuning, std::string& error)
{
    TuningRecordReader file(root, "", error);
    file.RejectUnknown({},
                       {"ActivityVariantButtonSetting", "CenterAnimationVariantButtonSettings"});
    TuningRecordReader highlight = file.Child("ActivityVariantButtonSetting");
    highlight.RejectUnknown({"alphaPingPongSpeed", "minimunPingPongAlpha", "turnOffSelectedSpeed",
                             "turnOnSelectedSpeed"},
                            {});
    // A reference into the tuning: its current values serve as the fallbacks and are then
    // overwritten in place.
    ActivityVariantButtonSettingSO& pulse = tuning.activityVariantButtonSetting;
    pulse.alphaPingPongSpeed =
        PositiveFloat(highlight, "alphaPingPongSpeed", pulse.alphaPingPongSpeed);
    pulse.minimunPingPongAlpha =
        highlight.Float("minimunPingPongAlpha", pulse.minimunPingPongAlpha);
    // 0 is allowed but 1 is not. The negated form refuses NaN too.
    if (!(pulse.minimunPingPongAlpha >= 0 && pulse.minimunPingPongAlpha < 1)) {
        highlight.Fail("minimunPingPongAlpha", "must be at least 0 and below 1");
    }
    pulse.turnOffSelectedSpeed =
        PositiveFloat(highlight, "turnOffSelectedSpeed", pulse.turnOffSelectedSpeed);
    pulse.turnOnSelectedSpeed =
        PositiveFloat(highlight, "turnOnSelectedSpeed", pulse.turnOnSelectedSpeed);

    const char* centreElement = "CenterAnimationVariantButtonSettings";
    TuningRecordReader centre = file.Child(centreElement);
    centre.RejectUnknown({"fadeVariantButtonSpeed", "moveVariantButtonSpeed"},
                         {"fadeVariantButtonCurve", "moveVariantButtonCurve"});
    CenterAnimationVariantButtonSettingsSO& slide = tuning.centerAnimationVariantButtonSettings;
    slide.fadeVariantButtonSpeed =
        PositiveFloat(centre, "fadeVariantButtonSpeed", slide.fadeVariantButtonSpeed);
    slide.moveVariantButtonSpeed =
        PositiveFloat(centre, "moveVariantButtonSpeed", slide.moveVariantButtonSpeed);
    // The curves are read from a plain node rather than through the record reader, so the element
    // is looked up again. If it is absent, the null node has no children and both curves keep
    // their defaults.
    const pugi::xml_node centreNode = root.child(centreElement);
    ReadOptionalCurve(centreNode, centre, "fadeVariantButtonCurve", slide.fadeVariantButtonCurve,
                      error);
    ReadOptionalCurve(centreNode, centre, "moveVariantButtonCurve", slide.moveVariantButtonCurve,
                      error);
}

} // namespace

TuningLoadResult ReadGameTuning(const TuningTexts& texts, const AudioClipResolver& resolveClip,
                                int32_t barCapacity)
{
    auto tuning = std::make_unique<GameTuning>();
    // The lambdas fill the tuning through this reference. It stays valid when the pointer is moved
    // out at the end, as the object itself does not move.
    GameTuning& records = *tuning;
    // Effects first: animations refer to effects, the settings to animations.
    const TuningFile files[] = {
        {kAudioEffectsFile, "AudioEffects",
         [&](pugi::xml_node root, std::string& e) {
             ReadAudioEffects(root, resolveClip, records, e);
         }},
        {kMusicFile, "Music",
         [&](pugi::xml_node root, std::string& e) { ReadMusic(root, resolveClip, records, e); }},
        {kAnimationsFile, "Animations",
         [&](pugi::xml_node root, std::string& e) { ReadAnimations(root, records, e); }},
        {kGameSettingsFile, "GameSettings",
         [&](pugi::xml_node root, std::string& e) {
             ReadGameSettings(root, barCapacity, records, e);
         }},
        {kActivitiesFile, "Activities",
         [&](pugi::xml_node root, std::string& e) { ReadActivities(root, records, e); }},
        {kSelectorButtonsFile, "SelectorButtons",
         [&](pugi::xml_node root, std::string& e) { ReadSelectorButtons(root, records, e); }},
    };
    // Compares only the counts: a file added to kTuningFiles but not to this table would be loaded
    // and never parsed.
    static_assert(std::size(files) == std::size(kTuningFiles));
    for (const TuningFile& file : files) {
        std::string error = ReadTuningText(texts, file);
        if (!error.empty()) {
            // Stopping at once matters, because later readers would look up records that were
            // never stored and report misleading unknown names.
            return {nullptr, std::move(error)};
        }
    }
    return {std::move(tuning), ""};
}

TuningLoadResult LoadGameTuning(const std::filesystem::path& assetsDir,
                                const AudioClipResolver& resolveClip, int32_t barCapacity)
{
    TuningTexts texts;
    // All files are loaded before any is parsed, so an unreadable last file is reported ahead of a
    // malformed first one.
    for (const char* file : kTuningFiles) {
        // The text is written straight into the map entry, under the same name that ReadTuningText
        // later looks up.
        std::string error = ReadWhole(assetsDir / file, texts[file]);
        if (!error.empty()) {
            return {nullptr, std::string("assets/") + file + ": " + error};
        }
    }
    return ReadGameTuning(texts, resolveClip, barCapacity);
}
