#pragma once
// A new game of the sample world (the generator's seed 1), written to a scratch folder and set up
// with the given choices; the caller picks human clubs, if any, and starts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "database/gerador.h"
#include "newgame/novojogo.h"
#include "pastatemporaria.h"

namespace tarvello::teste {

inline std::unique_ptr<NovoJogo> jogodoexemplo(const std::string& nome, uint64_t semente,
                                               const EscolhasJogo& e) {
    const auto pasta = pastatemporaria(nome);
    TMundoGerado gerado = geramundo(1);
    EXPECT_EQ(gravamundo(pasta, gerado), "");
    auto jogo = std::make_unique<NovoJogo>(pasta, pasta / "nenhum.ini", semente);
    jogo->lerbase();
    EXPECT_EQ(jogo->configura(e), "");
    return jogo;
}

}  // namespace tarvello::teste
