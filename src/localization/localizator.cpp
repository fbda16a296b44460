/*
 * Ties one label to the manager's language. Enabling finds the label, subscribes and, if wanted,
 * translates at once; disabling or destruction ends the subscription. Each translation starts from
 * the remembered English source, not from the text on screen, and then sets the line-breaking
 * language, the size and the font. Setup must have found a label first, otherwise Localizar does
 * nothing.
 */
#include "localization/localizator.h"

#include "engine/log.h"
#include "engine/styled_text_label.h"
#include "localization/font_materials.h"
#include "localization/localization_manager.h"

#include <algorithm>

namespace {

constexpr const char* kChinese = "cs";
constexpr float kAutomaticBelow = 0.01f;

// The language tag the line-breaking rules know the game's codes by.
std::string LineBreakLanguage(const std::string& code)
{
    return code == kChinese ? "zh" : code;
}

bool IsQuoted(const std::string& text)
{
    // The length check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

} // namespace

Localizator::~Localizator()
{
    // The subscribed callback captures this, so it must not outlive the component.
    Unsubscribe();
}

void Localizator::OnEnable()
{
    Setup();
    LocalizationManager::Subscribe(this, [this](const std::string& cadena) { Localizar(cadena); });
    subscribed = true;
    if (LocalizeOnEnable) {
        Localizar("");
    }
}

void Localizator::OnDisable()
{
    Unsubscribe();
}

void Localizator::Unsubscribe()
{
    // The flag makes a second call harmless, as when the destructor follows OnDisable.
    if (subscribed) {
        LocalizationManager::Unsubscribe(this);
        subscribed = false;
    }
}

void Localizator::Setup()
{
    if (_sdf || _txt) {
        return;
    }
    if (auto* styled = GetComponent<engine::StyledTextLabel>()) {
        (styled->space == engine::StyledTextSpace::Scene ? _sdf : _sdfUI) = styled;
    }
    else {
        _txt = GetComponent<engine::TextLabel>();
    }
    if (!_txt && !_sdf && !_sdfUI) {
        engine::Log::Warning(Name() + " has a Localizator but no text label of a known kind",
                             Name());
        return;
    }
    if (_txt) {
        _fontsizeNormal = static_cast<float>(_txt->fontSize);
        // An authored size of 20 gives 30 here.
        _fontsizeAsia = 1.5f * _fontsizeNormal;
    }
    // The authored font is captured once. By a later Setup the label may carry a language's font,
    // which must not replace it.
    if (!_fuenteInicial.empty() || !_fuenteInicialSDF.empty()) {
        return;
    }
    if (_txt) {
        _fuenteInicial = _txt->font;
        return;
    }
    const engine::StyledTextLabel* styled = Styled();
    _fuenteInicialSDF = styled->font;
    // What follows the font's asset name in the material name is the authored look. With an asset
    // name "Foo" and a material "Foo Outline" the suffix is " Outline". The min keeps substr in
    // range when the material name is the shorter one, leaving the suffix empty.
    const std::size_t nameLength = FontMaterials::AssetName(styled->font).size();
    _sufijoMaterialSDF =
        styled->materialName.substr(std::min(nameLength, styled->materialName.size()));
}

engine::StyledTextLabel* Localizator::Styled() const
{
    return _sdf ? _sdf : _sdfUI;
}

engine::TextLabel* Localizator::Label() const
{
    if (_sdf) {
        return _sdf;
    }
    if (_txt) {
        return _txt;
    }
    return _sdfUI;
}

std::string Localizator::Source() const
{
    if (!_textoInicial.empty()) {
        return _textoInicial;
    }
    // Before Setup has run no label is remembered, so the component is looked up directly.
    const engine::TextLabel* label = Label() ? Label() : GetComponent<engine::TextLabel>();
    return label ? label->GetText() : std::string();
}

void Localizator::Localizar(const std::string& cadena)
{
    engine::TextLabel* label = Label();
    if (!label) {
        return;
    }
    if (!cadena.empty()) {
        _textoInicial = cadena;
    }
    else if (_textoInicial.empty()) {
        // Taken only while no source is known; afterwards the label shows a translation, which
        // would not work as a lookup key.
        _textoInicial = label->GetText();
    }
    if (_textoInicial.empty()) {
        engine::Log::Error("No hay cadena para traducir en " + Name(), Name());
        return;
    }
    if (IsQuoted(_textoInicial)) {
        // The table is asked without the surrounding quotes, which are put back after: "\"Play\""
        // looks up "Play".
        const std::string inner = _textoInicial.substr(1, _textoInicial.size() - 2);
        label->SetText('"' + LocalizationManager::LocalizeString(inner) + '"');
    }
    else {
        label->SetText(LocalizationManager::LocalizeString(_textoInicial));
    }
    label->language = LineBreakLanguage(LocalizationManager::Language());
    ApplySize();
    SetFont();
}

void Localizator::ApplySize()
{
    if (!_txt) {
        return;
    }
    const std::string& language = LocalizationManager::Language();
    float size = _fontsizeNormal;
    // The first entry for the language wins, even one whose size means automatic.
    for (const SizeByLanguage& entry : SizesByLanguage) {
        if (entry.Language == language) {
            size = entry.Size;
            break;
        }
    }
    if (size < kAutomaticBelow) {
        size = language == kChinese ? _fontsizeAsia : _fontsizeNormal;
    }
    // The fraction is cut off: an authored 15 gives 22.5 in Chinese and is applied as 22.
    _txt->fontSize = static_cast<int>(size);
}

void Localizator::SetFont()
{
    const std::string* font = LocalizationManager::ObtenerFuente();
    const std::string* fontSDF = LocalizationManager::ObtenerFuenteSDF();
    engine::StyledTextLabel* styled = Styled();
    if (font || fontSDF) {
        if (styled && fontSDF) {
            styled->font = *fontSDF;
            // Has to follow the font change, because the material path is built from the label's
            // current font.
            SelectMaterialSDF();
        }
        else if (_txt && font) {
            _txt->font = *font;
        }
        return;
    }
    if (styled && !_fuenteInicialSDF.empty()) {
        styled->font = _fuenteInicialSDF;
        SelectMaterialSDF();
    }
    else if (_txt && !_fuenteInicial.empty()) {
        _txt->font = _fuenteInicial;
    }
}

void Localizator::SelectMaterialSDF()
{
    engine::StyledTextLabel* styled = Styled();
    if (!styled) {
        return;
    }
    const std::string path = std::string(FontMaterials::kFolder) + "/" +
                             FontMaterials::AssetName(styled->font) + _sufijoMaterialSDF;
    // When no material has that path, the label keeps the one it has.
    if (const engine::StyledTextMaterial* material = FontMaterials::Find(path)) {
        styled->SetMaterial(*material);
    }
}
