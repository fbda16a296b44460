#include "localization/localization_manager.h"

std::string LocalizationManager::LocalizeString(const std::string& sourceString)
{
    return sourceString;
}

const std::string* LocalizationManager::ObtenerFuenteSDF()
{
    return nullptr;
}
