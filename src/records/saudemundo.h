#pragma once
// The world's health at the end of a season: how old the players are, how many retired, how
// strong each division is, how full the squads are, where the transfers went, which computer
// clubs are in debt and how often coaches changed. Long careers are judged by these figures.
#include <array>
#include <vector>

namespace tarvello {

struct Mundo;

struct TForcaDivisao {
    int pais = 0;
    int divisao = 0;  // 1..4
    double forcamedia = 0;
};

struct TDividasDivisao {
    int clubes = 0;      // computer-run clubs of that division in every played league
    int novermelho = 0;  // those of them with negative cash
};

struct TSaudeMundo {
    int jogadores = 0;  // players of real clubs
    int ate19 = 0, de20a34 = 0, de35emdiante = 0;
    double idademedia = 0;
    int aposentadorias = 0;  // at the turn into this season
    std::vector<TForcaDivisao> forcadivisoes;
    int forca100 = 0;
    double elencomedio = 0;  // clubs of the played leagues' divisions
    int menorelenco = 0;
    // The season's sales (loans, at price 0, are not sales) by where they went: between clubs of
    // the played leagues, from them to the clubs of leagues not played, and back.
    int vendasentrejogadas = 0, vendasparanaojogadas = 0, vendasdenaojogadas = 0;
    std::array<TDividasDivisao, 4> dividas{};  // divisions 1..4
    int demissoes = 0;
    int contratacoes = 0;  // coach hirings of the season, swaps counted for both clubs
};

TSaudeMundo medesaude(const Mundo& m);

}  // namespace tarvello
