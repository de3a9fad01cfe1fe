// Damaged databases: every file left out is named with its reason, files that are merely not
// playable stay silent, and a folder without club files is an error naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "base_teste.h"
#include "database/preparacao.h"
#include "newgame/carregamundo.h"
#include "newgame/escolhas.h"

using namespace tarvello;
using tarvello::teste::BaseTeste;

namespace {

constexpr int kArgentina = 11;

std::vector<uint8_t> bytesde(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void grava(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The one warning naming `arquivo`, or "" (and a failure) when there is not exactly one.
std::string avisode(const std::vector<std::string>& avisos, const std::string& arquivo) {
    std::vector<std::string> achados;
    for (const auto& a : avisos)
        if (a.find("teams/" + arquivo + ":") != std::string::npos) achados.push_back(a);
    EXPECT_EQ(achados.size(), 1u) << arquivo;
    return achados.empty() ? "" : achados[0];
}

}  // namespace

TEST(Danos, MundoDanificadoListaExatamenteOsArquivosRuins) {
    BaseTeste b;
    b.clubes(kArgentina, 22);
    const auto times = b.raiz / "teams";
    const std::string modelo = b.clube(kArgentina, 10, "Modelo");
    const auto bom = bytesde(times / modelo);
    std::filesystem::remove(times / modelo);

    auto curto = bom;
    curto.resize(1000);
    grava(times / "curto.b08", curto);
    auto longo = bom;
    longo.push_back(7);
    grava(times / "longo.b08", longo);
    grava(times / "vazio.b08", {});
    std::filesystem::create_directories(times / "pasta.b08");
    // Not playable for the reasons the format gives: left out without a word.
    b.clube(kArgentina, 10, "Incompleto", [](TArquivoClube& c) {
        for (int k = 5; k < kMaxJogadoresClube; ++k) marcaslotlivre(c.elenco.nome[k]);
    });
    const std::string versao7 = b.clube(kArgentina, 10, "Antigo");
    auto v7 = bytesde(times / versao7);
    v7[4 + 2] = 7;
    grava(times / versao7, v7);
    // A name whose length byte says 255: the record is corrupt.
    auto comprido = bom;
    comprido[188 + 20 * 36] = 255;
    grava(times / "comprido.b08", comprido);
    // A club of the pseudo-country 202 belongs to no championship.
    b.clube(202, 10, "Sem Pais");
    // Links that lead to no file are told as what they are, not as missing files.
    std::filesystem::create_symlink(times / "laco2.b08", times / "laco.b08");
    std::filesystem::create_symlink(times / "laco.b08", times / "laco2.b08");
    std::filesystem::create_symlink(times / "sumiu.b08", times / "pendente.b08");

    Preparacao p;
    lerresumos(p, b.raiz);
    EXPECT_EQ(p.erro, "");
    ASSERT_EQ(p.avisos.size(), 9u);
    EXPECT_NE(avisode(p.avisos, "laco.b08").find("laço de links simbólicos"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "laco2.b08").find("laço de links simbólicos"), std::string::npos);
    EXPECT_NE(
        avisode(p.avisos, "pendente.b08").find("link simbólico para um arquivo que não existe"),
        std::string::npos);
    EXPECT_NE(avisode(p.avisos, "curto.b08").find("1000 bytes"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "longo.b08").find("1264 bytes"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "vazio.b08").find("0 bytes"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "pasta.b08").find("não é um arquivo"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "comprido.b08").find("jogador 21"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "c00025.b08").find("202"), std::string::npos);
    EXPECT_EQ(p.clubesusaveis[kArgentina], 22);

    // The game goes on with the others.
    Mundo m;
    EscolhasJogo e;
    e.paises = {kArgentina};
    e.numtecnicoshumanos = 0;
    e.copamundo = e.eurocopa = e.copaamerica = false;
    ASSERT_EQ(preparaligas(m, p, e), "");
    ASSERT_TRUE(carregamundo(m, p).ok());
    EXPECT_EQ(m.estado.numclubesliga, 22);
}

TEST(Danos, ComprimentoDeNomeAcimaDaCapacidadeNuncaViraJogador) {
    BaseTeste b;
    // Slots 17..25 hold the placeholder, whose bytes are "nome" + 0xF8 and then garbage; with a
    // length byte of 255 the old reader cut it to 35 bytes and made a player aged 0 of it.
    const std::string nome = b.clube(kArgentina, 10, "Longo");
    auto bytes = bytesde(b.arquivo(nome));
    bytes[188 + 18 * 36] = 255;
    grava(b.arquivo(nome), bytes);
    auto lido = lerclube(b.arquivo(nome));
    EXPECT_FALSE(lido);
    EXPECT_NE(lido.erro.find("jogador 19"), std::string::npos) << lido.erro;
    // A header text too (the short name, capacity 25).
    bytes[188 + 18 * 36] = 5;
    bytes[4 + 4] = 26;
    grava(b.arquivo(nome), bytes);
    EXPECT_FALSE(lerclube(b.arquivo(nome)));
    EXPECT_FALSE(lerresumo(b.arquivo(nome)));
    // The raw reader still gives the bytes, for a program that wants to mend the file.
    EXPECT_TRUE(lerclubebruto(b.arquivo(nome)));

    // Between the scan and the load the file goes bad: the club is left out with a warning and
    // no player of it is made.
    BaseTeste c;
    c.clubes(kArgentina, 23);
    Mundo m;
    Preparacao p;
    lerresumos(p, c.raiz);
    EscolhasJogo e;
    e.paises = {kArgentina};
    e.sistemadisputa = 2;
    e.numtecnicoshumanos = 0;
    e.copamundo = e.eurocopa = e.copaamerica = false;
    ASSERT_EQ(preparaligas(m, p, e), "");
    const int vitima = m.ligas[0].times[0][3];
    auto v = bytesde(c.arquivo(p.arquivos[vitima]));
    v[188 + 20 * 36] = 255;
    grava(c.arquivo(p.arquivos[vitima]), v);
    const ResultadoCarga r = carregamundo(m, p);
    ASSERT_TRUE(r.ok()) << r.erro;
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_NE(r.avisos[0].find("jogador 21"), std::string::npos) << r.avisos[0];
    for (size_t j = 1; j < m.jogadores.size(); ++j) EXPECT_GT(m.jogadores[j].idade, 0) << j;
}

TEST(Danos, PastaSemArquivosDeTimes) {
    BaseTeste b;
    const std::string esperado = "Nenhum arquivo de time em " + (b.raiz / "teams").string();
    auto erro = [](const std::filesystem::path& raiz) {
        Preparacao p;
        lerresumos(p, raiz);
        return p.erro;
    };
    // teams/ exists but holds no club file.
    EXPECT_EQ(erro(b.raiz).rfind(esperado, 0), 0u) << erro(b.raiz);
    // Only damaged files.
    grava(b.raiz / "teams" / "ruim.b08", {1, 2, 3});
    EXPECT_EQ(erro(b.raiz).rfind(esperado, 0), 0u);
    // No teams/ at all.
    std::filesystem::remove_all(b.raiz / "teams");
    EXPECT_EQ(erro(b.raiz).rfind(esperado, 0), 0u);
    // teams is a file.
    grava(b.raiz / "teams", {1});
    EXPECT_NE(erro(b.raiz).find("não é uma pasta"), std::string::npos);
    // The folder itself is missing, or is a file.
    EXPECT_NE(erro(b.raiz / "naoexiste").find("não existe"), std::string::npos);
    EXPECT_EQ(erro(b.raiz / "teams")
                  .rfind("Nenhum arquivo de time em " + (b.raiz / "teams" / "teams").string(), 0),
              0u);
    // One readable club is enough to go on.
    std::filesystem::remove(b.raiz / "teams");
    std::filesystem::create_directories(b.raiz / "teams");
    b.clube(kArgentina, 10, "Sozinho");
    EXPECT_EQ(erro(b.raiz), "");
}

TEST(Danos, SelecaoComNomeTrocadoOuRepetida) {
    BaseTeste b;
    b.selecao(29);
    b.selecao(11);
    const auto pasta = b.raiz / "teams" / "selecoes";
    std::filesystem::rename(pasta / "11.s05",
                            pasta / "12.s05");  // Argentina's team under number 12
    std::filesystem::copy_file(pasta / "29.s05", pasta / "029.s05");
    std::vector<std::string> erros;
    const auto lidas = lerselecoes(b.raiz, &erros);
    ASSERT_EQ(lidas.size(), 1u);
    EXPECT_EQ(lidas[0].pais, 29);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0].rfind("029.s05:", 0), 0u) << erros[0];
    EXPECT_EQ(erros[1].rfind("12.s05:", 0), 0u) << erros[1];
    EXPECT_NE(erros[1].find("11.s05"), std::string::npos) << erros[1];
}

// Single-byte damage of club and national-team files: each file is either left out or read with
// its values corrected, and either way it is named in the warnings with what was done.
TEST(Danos, CorrecoesEVagasDanificadasSaoAvisadas) {
    BaseTeste b;
    b.clubes(kArgentina, 22);
    const auto times = b.raiz / "teams";
    const struct {
        std::vector<std::pair<size_t, uint8_t>> bytes;  // file offset, new value
        const char* aviso;                              // "ignorado" or "corrigido", then what
        const char* texto;
        std::string nome4 = {};  // when given, the raw name of player 4 (or of the club, "C:")
    } casos[] = {
        {{{188 + 900 + 3, 2}}, "corrigido", "jogador 4 (Caso 3): estrela 2 virou 1"},
        {{{188 + 1000 + 3, 7}}, "corrigido", "titular 7 virou 1"},
        {{{4 + 3, 30}}, "corrigido", "nível 30 virou 25"},
        {{{4 + 176, 27}}, "corrigido", "estado 27 não existe"},
        {{{188 + 925 + 3, 210}}, "corrigido", "nacionalidade 210 virou a do time"},
        {{{188 + 1025 + 3, 20}}, "corrigido", "habilidade 20 não existe: será sorteada"},
        // What the team editor cannot write: ages outside 16..42, abilities of another position,
        // control characters, names longer than it takes; and what the game cuts.
        {{{188 + 950 + 3, 255}}, "corrigido", "idade 255 fora de 16..42 virou 42"},
        {{{188 + 950 + 3, 61}},
         "corrigido",
         "jogador 4 (Caso 3): idade 61 fora de 16..42 virou 42"},
        {{{188 + 950 + 3, 15}}, "corrigido", "idade 15 fora de 16..42 virou 16"},
        {{{188 + 1025 + 0, 9}},
         "corrigido",
         "jogador 1 (Caso 0): habilidade 9 não é de goleiro: virou 0"},
        {{{188 + 1050 + 3, 2}},
         "corrigido",
         "habilidade 2 não é de jogador de linha: será sorteada"},
        {{},
         "corrigido",
         "nome de 25 caracteres: o jogo usa os 20 primeiros (Abcdefghij Klmnopqrs)",
         "Abcdefghij Klmnopqrstuvwx"},
        {{}, "corrigido", "nome de 35 caracteres cortado para 30", std::string(35, 'x')},
        {{},
         "corrigido",
         "jogador 4 (João): caracteres de controle retirados do nome",
         "Jo\t\xE3o"},
        {{}, "corrigido", "nome só de caracteres de controle: jogador retirado", "\x01\x02"},
        {{}, "corrigido", "caracteres de controle retirados do nome (Caso)", "C:Ca\x1Bso"},
        // A playable club with no short name has nothing to be listed by.
        {{}, "ignorado", "o nome abreviado está vazio", "C:"},
        {{{188 + 975 + 3, 9}}, "corrigido", "posição 9 não existe: jogador retirado"},
        // Seven players without a position: too few left, and the club is left out with a word.
        {{{188 + 975 + 2, 9},
          {188 + 975 + 3, 9},
          {188 + 975 + 4, 9},
          {188 + 975 + 5, 9},
          {188 + 975 + 6, 9},
          {188 + 975 + 7, 9},
          {188 + 975 + 8, 9}},
         "corrigido",
         "deixado de fora"},
        {{{188 + 950 + 3, 0}}, "ignorado", "jogador 4 sem idade"},
        // The free-slot mark "nome" + 0xF8 with one byte changed is not a player.
        {{{188 + 20 * 36 + 5, 0xB8}}, "ignorado", "vaga livre danificada (jogador 21)"},
        {{{188 + 20 * 36, 4}}, "ignorado", "vaga livre danificada (jogador 21)"},
        {{{188 + 20 * 36 + 1, 'N'}}, "ignorado", "vaga livre danificada (jogador 21)"},
    };
    std::vector<std::string> arquivos;
    for (const auto& c : casos) {
        const std::string nome = b.clube(kArgentina, 10, "Caso");
        auto bytes = bytesde(times / nome);
        for (auto [onde, valor] : c.bytes) bytes[onde] = valor;
        if (!c.nome4.empty()) {
            const bool clube = c.nome4.rfind("C:", 0) == 0;
            const std::string texto = clube ? c.nome4.substr(2) : c.nome4;
            const size_t onde = clube ? 4 + 4 : 188 + 3 * 36;
            bytes[onde] = static_cast<uint8_t>(texto.size());
            std::memcpy(bytes.data() + onde + 1, texto.data(), texto.size());
        }
        grava(times / nome, bytes);
        arquivos.push_back(nome);
    }
    b.selecao(29);
    b.selecao(11);
    b.selecao(3);
    b.selecao(72);
    const auto selecoes = times / "selecoes";
    auto muda = [&](const char* arquivo, size_t onde, int32_t valor) {
        auto bytes = bytesde(selecoes / arquivo);
        std::memcpy(bytes.data() + 4 + onde, &valor, 4);
        grava(selecoes / arquivo, bytes);
    };
    muda("29.s05", 88, 27);           // player count
    muda("11.s05", 1324 + 4 * 2, 5);  // line-up value
    muda("3.s05", 1100 + 4 * 4, 0);   // a player aged 0
    muda("72.s05", 72, 40);           // level

    Preparacao p;
    lerresumos(p, b.raiz);
    for (size_t i = 0; i < std::size(casos); ++i) {
        const std::string a = avisode(p.avisos, arquivos[i]);
        EXPECT_NE(a.find(std::string("Arquivo de time ") + casos[i].aviso), std::string::npos) << a;
        EXPECT_NE(a.find(casos[i].texto), std::string::npos) << a;
    }
    EXPECT_NE(avisode(p.avisos, "selecoes/29.s05")
                  .find("corrigido: teams/selecoes/29.s05: número de jogadores 27 virou 20"),
              std::string::npos);
    EXPECT_NE(avisode(p.avisos, "selecoes/11.s05").find("escalação 5 virou 1"), std::string::npos);
    EXPECT_NE(avisode(p.avisos, "selecoes/3.s05")
                  .find("ignorado: teams/selecoes/3.s05: jogador 5 sem idade"),
              std::string::npos);
    EXPECT_NE(avisode(p.avisos, "selecoes/72.s05").find("nível 40 virou 25"), std::string::npos);
    // The 22 sound clubs and the ones only corrected are still there to play; nothing else was
    // told.
    EXPECT_EQ(p.clubesusaveis[kArgentina], 22 + 8 + 9);
    EXPECT_EQ(p.avisos.size(), std::size(casos) + 4);
    EXPECT_EQ(p.selecoes.size(), 3u);
}
