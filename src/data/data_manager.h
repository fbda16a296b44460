// The one place through which the game reads and writes what must outlive a run: settings, best
// scores, the two-player activity choice, what was last played and where the activity list was
// scrolled. Every value is stored with a checksum entry beside it; a value whose checksum fails
// (edited by hand, copied from another installation, half-written or never written) reads as the
// caller's fallback, which is stored back with a fresh checksum. There is no cache: every read
// goes to the preference store and checks the checksum again.
#pragma once

#include "engine/preference_batch.h"
#include "engine/preference_store.h"
#include "engine/random_source.h"
#include "exercises/activity_kind.h"

#include <string>

class DataManager {
public:
    DataManager() = delete;

    static constexpr const char* JUEGO = "Juego";
    static constexpr const char* CK = "CK";
    // Part of every checksum: changing it would reset every stored value of every player.
    static constexpr const char* CHECKSUM_SUFFIX = "fS";
    static constexpr const char* IDIOMA = "Idioma";
    static constexpr const char* MUSIC = "Music";
    static constexpr const char* SOUND_EFFECTS = "SOUND_EFFECTS";
    static constexpr const char* CAN_ASKED_FOR_REVIEW = "CAN_ASKED_FOR_REVIEW";
    static constexpr const char* HAS_PLAYED_AT_LEAST_ONCE = "HAS_PLAYED_AT_LEAST_ONCE";
    static constexpr const char* REST_LEFT_BEFORE_REVIEW = "REST_LEFT_BEFORE_REVIEW";
    static constexpr const char* SHOW_ACTIVITY_TIMER = "SHOW_ACTIVITY_TIMER";
    static constexpr const char* REDUCE_LIGHT_FLICKER = "REDUCE_LIGHT_FLICKER";
    static constexpr const char* SHOW_TUTORIALS = "SHOW_TUTORIALS";
    static constexpr const char* FULLSCREEN = "FULLSCREEN";
    static constexpr const char* HAS_SEEN_SELECTOR_INTRO = "HAS_SEEN_SELECTOR_INTRO";
    static constexpr const char* SCROLL_VERTICAL_POS = "SCROLL_VERTICAL_POS";
    static constexpr const char* LAST_ACTIVITY_PLAYED_ID = "LAST_ACTIVITY_PLAYED";
    static constexpr const char* LAST_VARIANT_PLAYED_NUMBER = "LAST_VARIANT_PLAYED_NUMBER";
    static constexpr const char* VARIANT = "VARIANT_";
    static constexpr const char* MAX_SCORE = "max_score";
    static constexpr const char* ACTIVITY_ACTIVE_FOR_1V1 = "ACTIVITY_ACTIVE_FOR_1V1";
    static constexpr const char* REPRESENTA = "representa";
    static constexpr const char* FRACCIONES_EQUIVALENTES = "fracciones_equivalentes";
    static constexpr const char* SIMPLIFICA = "simplifica";
    static constexpr const char* SUMA_Y_RESTA = "suma_y_resta";
    static constexpr const char* SUMA_Y_RESTA_DISTINTO_DEMOM = "suma_y_resta_DD";
    static constexpr const char* MULTIPLICA = "multiplica";
    static constexpr const char* DIVIDE = "divide";

    // The application installs the real store; tests a memory one. nullptr (the start state)
    // means a private in-memory store, so nothing breaks before the application is wired.
    static void SetStore(engine::PreferenceStore* store);

    // Where the install secret's number is drawn from; nullptr (the start state) means the
    // operating system's entropy, so neither the game's seed nor its sequence of draws plays a
    // part. Tests install a scripted source to know the secret.
    static void SetSecretSource(engine::RandomSource* source);

    // The install secret, created on first use, and again when it is missing, empty or stored
    // with another type (so every value falls back to its default, as on a new installation).
    static std::string Inicializar();

    static void Guardar(const std::string& key, int value);
    static void Guardar(const std::string& key, float value);
    static void Guardar(const std::string& key, const std::string& value);
    // Without it a string literal would pick the bool overload.
    static void Guardar(const std::string& key, const char* value);
    static void Guardar(const std::string& key, bool value);

    static int Leer(const std::string& key, int fallbackValue);
    static float Leer(const std::string& key, float fallbackValue);
    static std::string Leer(const std::string& key, const std::string& fallbackValue);

    // Like Leer, but an absent value is first created with the default.
    static int Existe(const std::string& key, int valorPorDefecto);
    static float Existe(const std::string& key, float valorPorDefecto);
    static std::string Existe(const std::string& key, const std::string& valorPorDefecto);
    static std::string Existe(const std::string& key, const char* valorPorDefecto);
    static bool Existe(const std::string& key, bool valorPorDefecto);

    static void FlushSave();

    // Writes made while the returned batch lives reach the disk together or not at all: the
    // writes that end an activity (best score, review countdown, has-played) are grouped so, and
    // so is every value with its checksum. Groups nest; the outermost one writes.
    static engine::PreferenceBatch WriteGroup();

    // The identifier used inside keys; "" for a value outside the enumeration.
    static std::string GetActivityIdFromKind(ActivityKind act_kind);

    static int GetActivityScore(ActivityKind ak, int variant);
    // Stores the score truncated toward zero, unconditionally: keeping the best is the caller's.
    static void SetActivityScore(ActivityKind ak, int variant, float score);

    static bool GetActivityActiveFor1vs1(ActivityKind ak);
    static void SetActivityActiveFor1vs1(ActivityKind ak, bool status);
    // Returns the new state.
    static bool ToggleActivityActiveFor1vs1(ActivityKind ak);

    static std::string GetLastPlayedActivity();
    static void SetLastPlayedActivity(ActivityKind ak);

    // The current language code; on a first run, the code of the device's language.
    static std::string Idioma();
    static void SetIdioma(const std::string& value);
    static bool Music();
    static void SetMusic(bool value);
    static bool SoundEffects();
    static void SetSoundEffects(bool value);
    static bool CanBeAskedForReview();
    static void SetCanBeAskedForReview(bool value);
    static bool HasPlayedAtLeastOnce();
    static void SetHasPlayedAtLeastOnce(bool value);
    static bool ShowActivityTimer();
    static void SetShowActivityTimer(bool value);
    static bool ReduceLightFlicker();
    static void SetReduceLightFlicker(bool value);
    static bool ShowTutorials();
    static void SetShowTutorials(bool value);
    // Whether the window was last left fullscreen, so the next run opens that way.
    static bool Fullscreen();
    static void SetFullscreen(bool value);
    static bool HasSeenSelectorIntro();
    static void SetHasSeenSelectorIntro(bool value);
    static int RestLeftBeforeReview();
    static void SetRestLeftBeforeReview(int value);
    static int LastActivityVariantPlayed();
    static void SetLastActivityVariantPlayed(int value);
    static float ScrollRectLastVerticalPos();
    // Reads every switch of the settings panel, storing the default of each that is absent, as
    // the first screens would one by one: a first launch calls it inside its start-up write
    // group, so the defaults reach the disk together before the first frame.
    static void StoreSettingDefaults();
    static void SetScrollRectLastVerticalPos(float value);

    // The text a checksum spells a float with: up to 7 significant digits, no trailing zeros,
    // the locale's decimal separator, exponent form ("1E-05") below 0.0001 and from 1e7 up.
    static std::string FloatText(float value);
};
