#pragma once
#include <filesystem>
#include <string>

#include "newgame/screens/janela_progresso.h"

namespace tarvello {

// First start: the per-user data folder holds no world, so the sample world is written there
// while this window shows where and how far it got. The work starts from a one-shot timer once
// the window is on the screen; the window closes by itself (accepted, or rejected on failure).
class TelaMundoInicial : public JanelaProgresso {
    Q_OBJECT
public:
    explicit TelaMundoInicial(std::filesystem::path pasta, QWidget* parent = nullptr);
    const std::string& erro() const { return erro_; }

protected:
    void reject() override;  // only the end of the work closes it
    void trabalha() override;

private:
    std::filesystem::path pasta_;
    std::string erro_;
    bool terminado_ = false;
};

}  // namespace tarvello
