// The first scene's controller: turns the loading indicator while the logo scene "Company" is
// built in the background, and lets it take over once it is ready.
#pragma once

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/vec.h"

#include <memory>

class QuickLoadSceneManager : public engine::Component {
public:
    static constexpr const char* kCompanyScene = "Company";
    // Seconds the indicator turns before the logo scene is asked for.
    static constexpr float kLoadDelay = 2;

    // Degrees per second.
    float rotateSpeed = 80;
    std::shared_ptr<engine::AsyncSceneLoad> operation;
    // The turning axis, the indicator's own forward axis; only its z part turns a flat picture.
    engine::Vector3 vectorForward{0, 0, 1};
    engine::GameObject* _loading = nullptr;

    // Lets the logo scene replace this one as soon as its load is complete.
    void CargaRetardada();

protected:
    void Start() override;

private:
    engine::Routine Rotar();
    engine::Routine C_LoadCompany();
};
