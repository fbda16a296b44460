/*
 * Keeps typed values in a preference store, each beside a checksum that ties it to its key and to
 * a secret held in the same store. The public getters and setters choose a key and a default, then
 * go through Leer, Existe or Guardar to the Read, ReadOrCreate and Write templates. Overloads of
 * StoredValue, StoreValue and ValueText supply the handling for each type. Reads can write: a
 * failed check stores the fallback, and the first checksum creates the secret. The installed store
 * and secret source are shared process-wide state, looked up again at each use.
 */
#include "data/data_manager.h"

#include "data/decimal_separator.h"
#include "data/device_language.h"
#include "engine/memory_preference_store.h"
#include "engine/number_text.h"
#include "engine/platform_services.h"
#include "engine/system_random_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nettle/base64.h>
#include <nettle/sha1.h>

namespace {

// The install secret's random integer is drawn from [kSecretMin, kSecretMaxExclusive).
constexpr int kSecretMin = 100000;
// Still below INT_MAX (2147483647), so the whole range fits an int.
constexpr int kSecretMaxExclusive = 2000000000;

constexpr const char* kOldSwedish = "sw";

// Indexed by the numeric value of ActivityKind, so the order must follow the enumeration. The
// strings end up inside stored keys; changing one would leave the scores saved under the old key
// unread.
constexpr std::array<const char*, kActivityKindCount> kActivityIds = {
    DataManager::REPRESENTA,   DataManager::FRACCIONES_EQUIVALENTES,     DataManager::SIMPLIFICA,
    DataManager::SUMA_Y_RESTA, DataManager::SUMA_Y_RESTA_DISTINTO_DEMOM, DataManager::MULTIPLICA,
    DataManager::DIVIDE,
};
// Catches a kind added before DIVIDE without an identifier here, but compares only the count, not
// the order.
static_assert(kActivityIds.size() == static_cast<std::size_t>(ActivityKind::DIVIDE) + 1);

// Returns a reference to the pointer, so SetStore can assign through it. Being a local static, it
// is ready even when another static's initialization asks for it.
engine::PreferenceStore*& InstalledStore()
{
    static engine::PreferenceStore* installed = nullptr;
    return installed;
}

engine::RandomSource*& InstalledSecretSource()
{
    static engine::RandomSource* installed = nullptr;
    return installed;
}

// The choice is made on every call, so a source installed later serves the next draw.
engine::RandomSource& SecretSource()
{
    static engine::SystemRandomSource system;
    return InstalledSecretSource() ? *InstalledSecretSource() : system;
}

// The fallback store is built once and lives until the process ends. Values written to it are not
// carried over when a real store is installed.
engine::PreferenceStore& Store()
{
    static engine::MemoryPreferenceStore fallback;
    return InstalledStore() ? *InstalledStore() : fallback;
}

// Base64 (standard alphabet, padded) of the SHA-1 of the text's bytes: 28 characters.
std::string HashText(const std::string& text)
{
    sha1_ctx context;
    sha1_init(&context);
    sha1_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::uint8_t digest[SHA1_DIGEST_SIZE];
    sha1_digest(&context, sizeof digest, digest);
    // SHA-1 gives 20 bytes, which base64 encodes as 7 groups of 4, or 28 characters. The encoder
    // writes no terminator, so the string is sized exactly.
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(sizeof digest), '\0');
    base64_encode_raw(encoded.data(), sizeof digest, digest);
    return encoded;
}

// For the value 1 under "Music" the hashed text is "1", the secret, "Music" and then "fS".
// Including the key means that a value and checksum copied to another key do not match there. The
// order of the parts is as fixed as the parts themselves: changing it would invalidate every
// stored entry.
std::string Checksum(const std::string& valueText, const std::string& key)
{
    return HashText(valueText + DataManager::Inicializar() + key + DataManager::CHECKSUM_SUFFIX);
}

// The checksum of "Music" lives under "MusicCK", so no other value may use a key formed that way.
std::string CheckKey(const std::string& key)
{
    return key + DataManager::CK;
}

// The typed halves of a checksummed entry; the templates below are written once over them.
int StoredValue(const std::string& key, int)
{
    // The unnamed second parameter only selects the overload by type; its value is never used as a
    // default here.
    return Store().GetInt(key);
}
float StoredValue(const std::string& key, float)
{
    return Store().GetFloat(key);
}
std::string StoredValue(const std::string& key, const std::string&)
{
    return Store().GetString(key);
}

void StoreValue(const std::string& key, int value)
{
    Store().SetInt(key, value);
}
void StoreValue(const std::string& key, float value)
{
    Store().SetFloat(key, value);
}
void StoreValue(const std::string& key, const std::string& value)
{
    Store().SetString(key, value);
}

std::string ValueText(int value)
{
    return std::to_string(value);
}
// The checksum covers the printed text, not the bits, so a float must print the same way when read
// as when written.
std::string ValueText(float value)
{
    return DataManager::FloatText(value);
}
std::string ValueText(const std::string& value)
{
    return value;
}

template <typename T> void Write(const std::string& key, const T& value)
{
    // A value whose checksum did not reach the disk with it would read as broken next time.
    const engine::PreferenceBatch pair(Store());
    // Computed after the batch opens, because the first checksum may create and store the secret;
    // that write then belongs to the same group as the value that depends on it.
    std::string checksum = Checksum(ValueText(value), key);
    StoreValue(key, value);
    Store().SetString(CheckKey(key), checksum);
}

// Recomputes the checksum from what the store returns and compares it with the stored one. A real
// checksum has 28 characters, so an empty check entry never matches. On a mismatch the fallback
// replaces the stored value, so the next read of that key succeeds.
template <typename T> T Read(const std::string& key, const T& fallbackValue)
{
    T stored = StoredValue(key, fallbackValue);
    if (Checksum(ValueText(stored), key) == Store().GetString(CheckKey(key))) {
        return stored;
    }
    Write(key, fallbackValue);
    return fallbackValue;
}

// The result comes from Read in both cases, so a key that exists but fails its check also ends up
// with the default.
template <typename T> T ReadOrCreate(const std::string& key, const T& defaultValue)
{
    if (!Store().HasKey(key)) {
        Write(key, defaultValue);
    }
    return Read(key, defaultValue);
}

// REPRESENTA with variant 2 gives "max_scorerepresentaVARIANT_2".
std::string ScoreKey(ActivityKind ak, int variant)
{
    return DataManager::MAX_SCORE + DataManager::GetActivityIdFromKind(ak) + DataManager::VARIANT +
           std::to_string(variant);
}

std::string ActivationKey(ActivityKind ak)
{
    return DataManager::ACTIVITY_ACTIVE_FOR_1V1 + DataManager::GetActivityIdFromKind(ak);
}

// Truncation toward zero; NaN and scores beyond the int range would be undefined in a plain cast.
int TruncatedScore(float score)
{
    if (std::isnan(score)) {
        return 0;
    }
    // Clamping is done in double because it holds INT_MAX exactly, while float would round it up
    // to 2147483648, which no longer fits an int. 7.9 becomes 7, -7.9 becomes -7, and 3e9 becomes
    // 2147483647.
    double truncated = std::trunc(static_cast<double>(score));
    return static_cast<int>(
        std::clamp(truncated, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

// The pointer is kept, not owned: the store must outlive its use here, or be replaced first. The
// secret lives in the store too, so switching stores switches the secret along with the values.
void DataManager::SetStore(engine::PreferenceStore* store)
{
    InstalledStore() = store;
}

// Consulted only when a secret has to be created, so a test must install its source before the
// first checksum on a store without one.
void DataManager::SetSecretSource(engine::RandomSource* source)
{
    InstalledSecretSource() = source;
}

std::string DataManager::Inicializar()
{
    std::string secret = Store().GetString(JUEGO);
    if (secret.empty()) {
        const int seed = SecretSource().Range(kSecretMin, kSecretMaxExclusive);
        // The number's decimal digits are hashed, so the secret has the same 28-character form as
        // a checksum.
        secret = HashText(std::to_string(seed));
        // Stored directly, without a checksum of its own: Write computes a checksum, which calls
        // this function, and would recurse without end.
        Store().SetString(JUEGO, secret);
    }
    return secret;
}

void DataManager::Guardar(const std::string& key, int value)
{
    Write(key, value);
}

void DataManager::Guardar(const std::string& key, float value)
{
    Write(key, value);
}

void DataManager::Guardar(const std::string& key, const std::string& value)
{
    Write(key, value);
}

void DataManager::Guardar(const std::string& key, const char* value)
{
    Write(key, std::string(value));
}

// Booleans are kept as the integers 1 and 0, sharing the int path and its checksum text.
void DataManager::Guardar(const std::string& key, bool value)
{
    Write(key, value ? 1 : 0);
}

int DataManager::Leer(const std::string& key, int fallbackValue)
{
    return Read(key, fallbackValue);
}

float DataManager::Leer(const std::string& key, float fallbackValue)
{
    return Read(key, fallbackValue);
}

std::string DataManager::Leer(const std::string& key, const std::string& fallbackValue)
{
    return Read(key, fallbackValue);
}

int DataManager::Existe(const std::string& key, int valorPorDefecto)
{
    return ReadOrCreate(key, valorPorDefecto);
}

float DataManager::Existe(const std::string& key, float valorPorDefecto)
{
    return ReadOrCreate(key, valorPorDefecto);
}

std::string DataManager::Existe(const std::string& key, const std::string& valorPorDefecto)
{
    return ReadOrCreate(key, valorPorDefecto);
}

std::string DataManager::Existe(const std::string& key, const char* valorPorDefecto)
{
    return ReadOrCreate(key, std::string(valorPorDefecto));
}

// The default takes the same 1 or 0 form that Guardar writes, and any nonzero stored integer reads
// as true.
bool DataManager::Existe(const std::string& key, bool valorPorDefecto)
{
    return ReadOrCreate(key, valorPorDefecto ? 1 : 0) != 0;
}

void DataManager::FlushSave()
{
    Store().Save();
}

// The caller must hold the result in a named variable; a discarded temporary would end the group
// before the next statement.
engine::PreferenceBatch DataManager::WriteGroup()
{
    return engine::PreferenceBatch(Store());
}

std::string DataManager::GetActivityIdFromKind(ActivityKind act_kind)
{
    // A negative value turns into a huge unsigned index, so the single comparison below rejects
    // values on both sides of the range.
    auto index = static_cast<std::size_t>(act_kind);
    return index < kActivityIds.size() ? kActivityIds[index] : "";
}

// Asking for a score never saved returns 0 and also stores that 0 with its checksum.
int DataManager::GetActivityScore(ActivityKind ak, int variant)
{
    return Leer(ScoreKey(ak, variant), 0);
}

// The conversion to int selects the int overload, matching the type GetActivityScore reads back.
void DataManager::SetActivityScore(ActivityKind ak, int variant, float score)
{
    Guardar(ScoreKey(ak, variant), TruncatedScore(score));
}

// Until a choice is stored, only REPRESENTA counts as active; the first query saves that default.
bool DataManager::GetActivityActiveFor1vs1(ActivityKind ak)
{
    return Existe(ActivationKey(ak), ak == ActivityKind::REPRESENTA);
}

void DataManager::SetActivityActiveFor1vs1(ActivityKind ak, bool status)
{
    Guardar(ActivationKey(ak), status);
}

bool DataManager::ToggleActivityActiveFor1vs1(ActivityKind ak)
{
    // Goes through the getter, so a first toggle starts from the default: REPRESENTA turns off,
    // any other kind turns on.
    bool active = !GetActivityActiveFor1vs1(ak);
    SetActivityActiveFor1vs1(ak, active);
    return active;
}

std::string DataManager::GetLastPlayedActivity()
{
    return Leer(LAST_ACTIVITY_PLAYED_ID, std::string(REPRESENTA));
}

void DataManager::SetLastPlayedActivity(ActivityKind ak)
{
    // Stores the identifier text rather than the number, so a value outside the enumeration is
    // saved as an empty string.
    Guardar(LAST_ACTIVITY_PLAYED_ID, GetActivityIdFromKind(ak));
}

std::string DataManager::Idioma()
{
    // Once a language is stored, only a failing checksum can bring the default into play, and
    // then it must be English, not whatever the device says now.
    std::string defaultCode =
        Store().HasKey(IDIOMA)
            ? std::string("en")
            : DeviceLanguage::CodeFor(engine::PlatformServices::Get().PreferredLocales());
    // On a first run this stores the device's code, so later changes of the device language no
    // longer affect the game.
    std::string code = Existe(IDIOMA, defaultCode);
    // Earlier versions stored Swedish devices as "sw", a code the string tables never took.
    return code == kOldSwedish ? "sv" : code;
}

void DataManager::SetIdioma(const std::string& value)
{
    Guardar(IDIOMA, value);
}

bool DataManager::Music()
{
    return Existe(MUSIC, true);
}

void DataManager::SetMusic(bool value)
{
    Guardar(MUSIC, value);
}

bool DataManager::SoundEffects()
{
    return Existe(SOUND_EFFECTS, true);
}

void DataManager::SetSoundEffects(bool value)
{
    Guardar(SOUND_EFFECTS, value);
}

bool DataManager::CanBeAskedForReview()
{
    return Existe(CAN_ASKED_FOR_REVIEW, true);
}

void DataManager::SetCanBeAskedForReview(bool value)
{
    Guardar(CAN_ASKED_FOR_REVIEW, value);
}

bool DataManager::HasPlayedAtLeastOnce()
{
    return Existe(HAS_PLAYED_AT_LEAST_ONCE, false);
}

void DataManager::SetHasPlayedAtLeastOnce(bool value)
{
    Guardar(HAS_PLAYED_AT_LEAST_ONCE, value);
}

bool DataManager::ShowActivityTimer()
{
    return Existe(SHOW_ACTIVITY_TIMER, true);
}

void DataManager::SetShowActivityTimer(bool value)
{
    Guardar(SHOW_ACTIVITY_TIMER, value);
}

// The getters are called for their side effect and their results dropped. Each writes only when
// its entry is absent or fails its check, so choices already saved are kept.
void DataManager::StoreSettingDefaults()
{
    Music();
    SoundEffects();
    ShowTutorials();
    ShowActivityTimer();
    ReduceLightFlicker();
}

bool DataManager::ReduceLightFlicker()
{
    return Existe(REDUCE_LIGHT_FLICKER, false);
}

void DataManager::SetReduceLightFlicker(bool value)
{
    Guardar(REDUCE_LIGHT_FLICKER, value);
}

bool DataManager::ShowTutorials()
{
    return Existe(SHOW_TUTORIALS, true);
}

void DataManager::SetShowTutorials(bool value)
{
    Guardar(SHOW_TUTORIALS, value);
}

bool DataManager::Fullscreen()
{
    return Existe(FULLSCREEN, false);
}

void DataManager::SetFullscreen(bool value)
{
    Guardar(FULLSCREEN, value);
}

bool DataManager::HasSeenSelectorIntro()
{
    return Existe(HAS_SEEN_SELECTOR_INTRO, false);
}

void DataManager::SetHasSeenSelectorIntro(bool value)
{
    Guardar(HAS_SEEN_SELECTOR_INTRO, value);
}

int DataManager::RestLeftBeforeReview()
{
    return Existe(REST_LEFT_BEFORE_REVIEW, 0);
}

void DataManager::SetRestLeftBeforeReview(int value)
{
    Guardar(REST_LEFT_BEFORE_REVIEW, value);
}

int DataManager::LastActivityVariantPlayed()
{
    return Existe(LAST_VARIANT_PLAYED_NUMBER, 0);
}

void DataManager::SetLastActivityVariantPlayed(int value)
{
    Guardar(LAST_VARIANT_PLAYED_NUMBER, value);
}

float DataManager::ScrollRectLastVerticalPos()
{
    // The f suffix matters: it picks the float overload, the same type the setter stores.
    return Existe(SCROLL_VERTICAL_POS, 1.0f);
}

void DataManager::SetScrollRectLastVerticalPos(float value)
{
    Guardar(SCROLL_VERTICAL_POS, value);
}

std::string DataManager::FloatText(float value)
{
    // to_chars with a precision prints like printf's %.7g in the C locale, whatever locale the
    // process runs in: trailing zeros dropped, exponent form outside [1e-4, 1e7).
    std::string text = engine::NumberText(value, std::chars_format::general, 7);
    // Adapts the neutral form to the spelling the checksums use: 0.00001 prints as "1e-05" and
    // becomes "1E-05", and 0.5 becomes "0,5" where the separator is a comma. Each replacement is
    // one character for one, so the length never changes.
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
        else if (c == '.') {
            c = DecimalSeparator::Get();
        }
    }
    return text;
}
