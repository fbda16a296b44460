// Keeps one text label in the current language. The label is authored with its English text,
// which the localizer remembers as its source; it writes the translation, sizes and fonts the
// label for the language (with the matching look for a styled label), and follows every language
// change while it is enabled. A disabled label catches up when it is next enabled.
#pragma once

#include "engine/component.h"
#include "localization/size_by_language.h"

#include <string>
#include <vector>

namespace engine {
class StyledTextLabel;
class TextLabel;
} // namespace engine

class Localizator : public engine::Component {
public:
    // Translate whenever the component becomes enabled.
    bool LocalizeOnEnable = true;
    // Font-size overrides per language, for plain labels.
    std::vector<SizeByLanguage> SizesByLanguage;

    ~Localizator() override;

    // Finds the label beside it and remembers its authored font, size and look.
    void Setup();
    // Translates the source into the current language and applies it; a non-empty text becomes
    // the new source (the empty text, as the language-change event sends, translates again).
    void Localizar(const std::string& cadena);
    // The current language's font for the label, or its authored one when the language has none.
    void SetFont();
    // Gives a styled label the look of its current font that matches its authored look.
    void SelectMaterialSDF();

    // The English source: the one captured, else the label's text the first translation takes.
    std::string Source() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The styled label, scene-space first.
    engine::StyledTextLabel* Styled() const;
    // The label the text is read from and written to: scene-space styled, plain, then styled.
    engine::TextLabel* Label() const;
    void ApplySize();
    void Unsubscribe();

    std::string _textoInicial;
    std::string _fuenteInicial;
    std::string _fuenteInicialSDF;
    std::string _sufijoMaterialSDF;
    engine::TextLabel* _txt = nullptr;
    engine::StyledTextLabel* _sdf = nullptr;
    engine::StyledTextLabel* _sdfUI = nullptr;
    float _fontsizeNormal = 0;
    float _fontsizeAsia = 0;
    bool subscribed = false;
};
