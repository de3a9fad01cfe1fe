/*
 * Exercises the binary club files (.b08) and national-team files (.s05). Writers and raw readers
 * must round-trip byte for byte, and the writer recomputes the version and the valido flag.
 * Readers refuse files of the wrong size or kind, the saneia functions pull out-of-range fields
 * back into range, and writers refuse names that leave the teams folder. The helpers first fill
 * each record with a position-dependent byte pattern and only then set the meaningful fields, so
 * padding and text tails hold values that a writer could drop. Each test owns a fresh temporary
 * folder, which is removed when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "database/arquivos.h"
#include "model/aleatorio.h"
#include "model/tipos.h"

#include "../apoio/pastatemporaria.h"

using namespace tarvello;
namespace fs = std::filesystem;

namespace {

// Per-test folder named after the running test, so tests do not share files. The teams, selecoes
// and escudos subfolders are made up front because the writers put their files there and return an
// error when the folder is missing.
struct PastaTemporaria {
    fs::path caminho;
    PastaTemporaria() {
        caminho = tarvello::teste::pastatemporaria(
            std::string("tarvello_arquivos_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first keeps files left by an interrupted run out of the listings checked below.
        fs::remove_all(caminho);
        fs::create_directories(caminho / "teams" / "selecoes");
        fs::create_directories(caminho / "teams" / "escudos");
    }
    ~PastaTemporaria() { fs::remove_all(caminho); }
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> bytesdo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces the file's content with exactly these bytes; used to plant truncated, padded and empty
// files.
void gravabytes(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A club whose every byte, padding and text tails included, is something other than zero, so
// a writer that drops or reorders any byte shows up.
TArquivoClube clubesujo(int goleiros, int outros) {
    TArquivoClube c;
    auto* p = reinterpret_cast<uint8_t*>(&c);
    // Pattern fill before any field is set: fields assigned below overwrite it, and every other
    // byte keeps it and must survive a write followed by a re-read.
    for (size_t i = 0; i < sizeof c; ++i) p[i] = static_cast<uint8_t>(i * 7 + 3);
    auto& h = c.cabecalho;
    h.pais = 29;
    h.nivel = 12;
    h.estado = 25;
    h.nome.define("Grêmio Vale");
    h.arquivo.define("gremiovale");
    h.nomecompleto.define("Grêmio Esportivo Vale");
    h.estadio.define("Estádio do Vale");
    h.escudo.define("gremiovale");
    h.tecnico.define("Técnico");
    // Slots from goleiros + outros onward are freed with the placeholder marker. The first
    // goleiros slots are goalkeepers (position 0), and the rest cycle through positions 1 to 4 by
    // k % 4.
    for (int k = 0; k < kMaxJogadoresClube; ++k) {
        auto& e = c.elenco;
        if (k < goleiros + outros) {
            e.nome[k].define("Jogador " + std::to_string(k));
            e.posicao[k] = k < goleiros ? 0 : 1 + k % 4;
        } else {
            marcaslotlivre(e.nome[k]);
            e.posicao[k] = 0;  // a placeholder slot may hold any values; it is still free
        }
        // Skills in range for each position, so a fresh club gives saneiaclube nothing to repair.
        e.habilidade1[k] = e.posicao[k] == 0 ? 1 : 4;
        e.habilidade2[k] = e.posicao[k] == 0 ? 3 : 13;
        e.pais[k] = 29;
        e.estrela[k] = 0;
        e.status[k] = 1;
        e.idade[k] = static_cast<uint8_t>(18 + k);  // ages of players: none read as damage
    }
    return c;
}

// National-team counterpart of clubesujo. Free slots get an empty name instead of the placeholder,
// positions are set for every slot, and numjogadores matches the named players.
TSelecao selecaosuja(int pais, int goleiros, int outros) {
    TSelecao s;
    auto* p = reinterpret_cast<uint8_t*>(&s);
    for (size_t i = 0; i < sizeof s; ++i) p[i] = static_cast<uint8_t>(i * 11 + 5);
    s.pais = pais;
    // Taken from confederacao itself, so the record agrees with what the repair step computes.
    s.confederacao = confederacao(pais, true);
    s.nivel = 20;
    s.tecnico.define("Técnico");
    s.escudo.define("");
    for (int k = 0; k < kMaxJogadoresSelecao; ++k) {
        if (k < goleiros + outros) {
            s.nome[k].define("Atleta " + std::to_string(k));
        } else {
            s.nome[k].define("");
        }
        s.posicao[k] = k < goleiros ? 0 : 1 + k % 4;
        s.idade[k] = 25;
        s.habilidade1[k] = k < goleiros ? 2 : 5;
        s.habilidade2[k] = k < goleiros ? 0 : 6;
        s.escalacao[k] = 0;
        s.estrela[k] = 0;
    }
    s.numjogadores = goleiros + outros;
    return s;
}

}  // namespace

// Write, read raw, encode and write again. Both writes must give identical bytes, which holds only
// if the writer carries over every byte the reader loaded, meaningful or not.
TEST(ArquivosTimes, ClubeIdaEVoltaByteABytePreservaOQueNaoTemSignificado) {
    PastaTemporaria d;
    TArquivoClube c = clubesujo(2, 14);
    ASSERT_EQ(timesalvar(d.caminho, c), "");
    // The file name is the header's arquivo text plus .b08.
    const fs::path arq = d.caminho / "teams" / "gremiovale.b08";
    const auto escrito = bytesdo(arq);
    ASSERT_EQ(escrito.size(), 1263u);
    // The file begins with a 4-byte integer equal to 1, and another 1 sits at byte 184. The header
    // flags follow the first integer: valido at byte 5 and the version at byte 6.
    int32_t um = 0;
    std::memcpy(&um, escrito.data(), 4);
    EXPECT_EQ(um, 1);
    std::memcpy(&um, escrito.data() + 184, 4);
    EXPECT_EQ(um, 1);
    EXPECT_EQ(escrito[4 + 2], 8);  // versao
    EXPECT_EQ(escrito[4 + 1], 1);  // valido

    auto lido = lerclubebruto(arq);
    ASSERT_TRUE(lido) << lido.erro;
    // codificaclube must rebuild the exact file image from the decoded record.
    EXPECT_EQ(codificaclube(*lido), escrito);
    ASSERT_EQ(timesalvar(d.caminho, *lido), "");
    EXPECT_EQ(bytesdo(arq), escrito);
    // Listing .tmp entries of any kind checks that the writer's temporary file is gone after a
    // successful save.
    EXPECT_TRUE(listaentradas(d.caminho / "teams", ".tmp", false).empty());
    // The reader of the game sees the same content when nothing needed repair.
    auto seguro = lerclube(arq);
    ASSERT_TRUE(seguro);
    EXPECT_EQ(codificaclube(*seguro), escrito);
}

// Same round trip for a national team, whose file lives under selecoes and is named by country
// number.
TEST(ArquivosTimes, SelecaoIdaEVoltaByteAByte) {
    PastaTemporaria d;
    TSelecao s = selecaosuja(11, 3, 20);
    ASSERT_EQ(selecaosalvar(d.caminho, s), "");
    const fs::path arq = d.caminho / "teams" / "selecoes" / "11.s05";
    const auto escrito = bytesdo(arq);
    ASSERT_EQ(escrito.size(), 1692u);
    EXPECT_EQ(escrito[4 + 76], 1);
    auto lido = lerselecaobruta(arq);
    ASSERT_TRUE(lido) << lido.erro;
    EXPECT_EQ(codificaselecao(*lido), escrito);
    ASSERT_EQ(selecaosalvar(d.caminho, *lido), "");
    EXPECT_EQ(bytesdo(arq), escrito);
    // The decoded record equals the file body after its 4-byte prefix, so the struct layout is the
    // on-disk layout.
    EXPECT_EQ(std::memcmp(&*lido, escrito.data() + 4, 1688), 0);
}

// The writer sets valido from the squad. Clubs need at least one goalkeeper and eleven outfield
// players, so 1+10 and 0+12 fail. National teams need at least two goalkeepers and sixteen others,
// so 1+17 and 2+15 fail.
TEST(ArquivosTimes, ValidoNosLimitesDaRegra) {
    PastaTemporaria d;
    struct Caso {
        int goleiros, outros;
        uint8_t esperado;
    };
    for (Caso k : {Caso{1, 11, 1}, Caso{1, 10, 0}, Caso{0, 12, 0}, Caso{2, 23, 1}}) {
        TArquivoClube c = clubesujo(k.goleiros, k.outros);
        // Starting with the opposite flag and an old version makes a writer that merely copied
        // them through fail the test.
        c.cabecalho.valido = 1 - k.esperado;  // whatever the record held before
        c.cabecalho.versao = 7;
        ASSERT_EQ(timesalvar(d.caminho, c), "");
        auto lido = lerclubebruto(d.caminho / "teams" / "gremiovale.b08");
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->cabecalho.valido, k.esperado) << k.goleiros << "+" << k.outros;
        EXPECT_EQ(lido->cabecalho.versao, 8);
        // The summary read back must agree with the flag the writer stored.
        auto resumo = lerresumo(d.caminho / "teams" / "gremiovale.b08");
        ASSERT_TRUE(resumo);
        EXPECT_EQ(resumousavel(resumo->resumo), k.esperado == 1);
    }
    // An empty name frees a slot just as the placeholder does.
    TArquivoClube c = clubesujo(1, 11);
    // Slot 5 is an outfield slot here, so 1 goalkeeper and 11 outfield players become 10 outfield
    // players, one short.
    c.elenco.nome[5].define("");
    EXPECT_FALSE(clubejogavel(c.elenco));

    struct CasoSel {
        int goleiros, outros;
        uint8_t esperado;
    };
    for (CasoSel k : {CasoSel{2, 16, 1}, CasoSel{1, 17, 0}, CasoSel{2, 15, 0}, CasoSel{3, 25, 1}}) {
        TSelecao s = selecaosuja(42, k.goleiros, k.outros);
        ASSERT_EQ(selecaosalvar(d.caminho, s), "");
        auto lido = lerselecaobruta(d.caminho / "teams" / "selecoes" / "42.s05");
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->valido, k.esperado) << k.goleiros << "+" << k.outros;
    }
}

// Only regular files of the exact size count as clubs. A file one byte short or long, an empty
// file, a missing file, a folder with the extension and a file with another extension are each
// refused or skipped.
TEST(ArquivosTimes, ArquivosDanificadosNaoViramClubes) {
    PastaTemporaria d;
    const fs::path times = d.caminho / "teams";
    TArquivoClube c = clubesujo(1, 15);
    ASSERT_EQ(timesalvar(d.caminho, c), "");
    auto bom = bytesdo(times / "gremiovale.b08");

    auto curto = bom;
    curto.pop_back();
    gravabytes(times / "curto.b08", curto);
    auto longo = bom;
    longo.push_back(0);
    gravabytes(times / "longo.b08", longo);
    gravabytes(times / "vazio.b08", {});
    fs::create_directories(times / "pasta.b08");  // a folder is not a club file
    gravabytes(times / "outro.txt", bom);

    EXPECT_FALSE(lerclube(times / "curto.b08"));
    EXPECT_FALSE(lerclube(times / "longo.b08"));
    EXPECT_FALSE(lerclube(times / "vazio.b08"));
    EXPECT_FALSE(lerclube(times / "naoexiste.b08"));
    EXPECT_FALSE(lerresumo(times / "curto.b08"));
    EXPECT_FALSE(lerselecao(times / "gremiovale.b08"));  // a club is not a national team

    // Only real *.b08 files are listed, in byte order; the summary carries the entry name.
    EXPECT_EQ(listaentradas(times, ".b08", true),
              (std::vector<std::string>{"curto.b08", "gremiovale.b08", "longo.b08", "vazio.b08"}));
    // Renaming with spaces and an upper-case extension shows two things: the extension match
    // ignores case, and the summary's arquivo is the entry name rather than the name stored in the
    // header.
    fs::rename(times / "gremiovale.b08", times / "Outro Nome.B08");
    auto resumos = lerresumos(d.caminho);
    // Only the renamed file yields a summary, because the other three .b08 entries have the wrong
    // size.
    ASSERT_EQ(resumos.size(), 1u);
    EXPECT_EQ(resumos[0].arquivo, "Outro Nome.B08");
    EXPECT_EQ(resumos[0].resumo.arquivo.utf8(), "Outro Nome.B08");
    EXPECT_EQ(resumos[0].resumo.nome.utf8(), "Grêmio Vale");
    // A missing folder lists nothing instead of failing. In the full listing below, 'O' sorts
    // before lower-case letters in byte order, so the renamed entry comes first, and the folder
    // pasta.b08 is now included.
    EXPECT_TRUE(listaentradas(d.caminho / "naoexiste", ".b08", true).empty());
    // Every kind of entry, for a reader that reports what it cannot use.
    EXPECT_EQ(listaentradas(times, ".b08", false),
              (std::vector<std::string>{"Outro Nome.B08", "curto.b08", "longo.b08", "pasta.b08",
                                        "vazio.b08"}));
}

// saneiaclube clamps or resets each damaged field and returns how many repairs it made. Level 77
// becomes 25, an unknown state becomes kSemEstado and a text length of 200 becomes 25.
// Out-of-range skills become 0, an unknown player country becomes 29 (the club's own country
// here), and a star value of 9 becomes 1.
TEST(ArquivosTimes, ValoresForaDaFaixaSaoReparados) {
    TArquivoClube c = clubesujo(1, 11);
    c.cabecalho.valido = 1;
    c.cabecalho.versao = 8;
    c.cabecalho.nivel = 77;
    c.cabecalho.estado = 40;
    c.cabecalho.nome.tamanhobruto = 200;
    c.elenco.habilidade1[3] = 14;
    c.elenco.habilidade2[3] = 255;
    c.elenco.pais[4] = 230;
    c.elenco.estrela[4] = 9;
    EXPECT_GT(saneiaclube(c), 0);
    EXPECT_EQ(c.cabecalho.nivel, 25);
    EXPECT_EQ(c.cabecalho.estado, kSemEstado);
    EXPECT_EQ(c.cabecalho.nome.tamanhobruto, 25);
    EXPECT_EQ(c.elenco.habilidade1[3], 0);
    EXPECT_EQ(c.elenco.habilidade2[3], 0);
    EXPECT_EQ(c.elenco.pais[4], 29);
    EXPECT_EQ(c.elenco.estrela[4], 1);
    EXPECT_EQ(c.cabecalho.valido, 1);
    EXPECT_EQ(saneiaclube(c), 0);  // repairs are stable

    // A player without a real position drops out, and with him the 11 outfield players:
    // the file's own flag no longer makes the club playable.
    c.elenco.posicao[6] = 9;
    saneiaclube(c);
    EXPECT_TRUE(slotlivre(c.elenco.nome[6]));
    EXPECT_EQ(c.cabecalho.valido, 0);

    // An invalid club country is replaced by a valid one, and the club loses its valido flag even
    // with a full squad.
    TArquivoClube semPais = clubesujo(1, 14);
    semPais.cabecalho.valido = 1;
    semPais.cabecalho.pais = 203;
    saneiaclube(semPais);
    EXPECT_EQ(semPais.cabecalho.valido, 0);
    EXPECT_TRUE(paisvalido(semPais.cabecalho.pais));

    // Worked: 2 goalkeepers and 20 others make 22 players. Slot 7 is an outfield slot and is freed
    // by its negative position, leaving 21, so numjogadores 500 becomes 21. The remaining 2
    // goalkeepers and 19 others still meet the national rule, hence valido is 1. Level 0 rises to
    // 1, confederation 77 is recomputed as 1 for country 29, bad skills become 0 and a negative
    // age becomes kIdadeMinimaJogador.
    TSelecao s = selecaosuja(29, 2, 20);
    s.nivel = 0;
    s.numjogadores = 500;
    s.confederacao = 77;
    s.posicao[7] = -3;
    s.habilidade1[8] = 14;
    s.habilidade2[8] = -1;
    s.idade[9] = -40;
    saneiaselecao(s);
    EXPECT_EQ(s.nivel, 1);
    EXPECT_EQ(s.numjogadores, 21);
    EXPECT_EQ(s.confederacao, 1);
    EXPECT_TRUE(slotlivre(s.nome[7]));
    EXPECT_EQ(s.habilidade1[8], 0);
    EXPECT_EQ(s.habilidade2[8], 0);
    EXPECT_EQ(s.idade[9], kIdadeMinimaJogador);
    EXPECT_EQ(s.valido, 1);
}

// The fixed seed 2024 makes any failing input reproducible. Each of 3000 random files of the exact
// sizes must decode, and after repair every used slot must pass the validity checks. valido may be
// 1 only for a playable squad.
TEST(ArquivosTimes, LixoAleatorioNuncaProduzIndiceForaDaFaixa) {
    Aleatorio a(2024);
    std::vector<uint8_t> b(kTamanhoArquivoClube);
    std::vector<uint8_t> bs(kTamanhoArquivoSelecao);
    for (int volta = 0; volta < 3000; ++volta) {
        for (auto& x : b) x = static_cast<uint8_t>(a.sorteia(256));
        auto c = decodificaclubebruto(b);
        ASSERT_TRUE(c);
        saneiaclube(*c);
        const auto& h = c->cabecalho;
        ASSERT_TRUE(paisvalido(h.pais));
        ASSERT_TRUE(estadovalido(h.estado) || h.estado == kSemEstado);
        ASSERT_LE(h.nivel, 25);
        ASSERT_LE(h.nome.tamanhobruto, 25);
        if (h.valido) {
            ASSERT_TRUE(clubejogavel(c->elenco));
        }
        for (int k = 0; k < kMaxJogadoresClube; ++k) {
            ASSERT_LE(c->elenco.nome[k].tamanhobruto, 35);
            // Free slots are exempt; only named players must hold valid values.
            if (slotlivre(c->elenco.nome[k])) continue;
            ASSERT_TRUE(posicaovalida(c->elenco.posicao[k]));
            ASSERT_TRUE(habilidadevalida(c->elenco.habilidade1[k]));
            ASSERT_TRUE(habilidadevalida(c->elenco.habilidade2[k]));
            ASSERT_TRUE(paisvalido(c->elenco.pais[k]));
        }

        for (auto& x : bs) x = static_cast<uint8_t>(a.sorteia(256));
        auto s = decodificaselecaobruta(bs);
        ASSERT_TRUE(s);
        saneiaselecao(*s);
        ASSERT_GE(s->numjogadores, 0);
        ASSERT_LE(s->numjogadores, 28);
        ASSERT_GE(s->nivel, 1);
        ASSERT_LE(s->nivel, 25);
        for (int k = 0; k < kMaxJogadoresSelecao; ++k) {
            if (slotlivre(s->nome[k])) continue;
            ASSERT_TRUE(posicaovalida(s->posicao[k]));
            ASSERT_TRUE(habilidadevalida(s->habilidade1[k]));
            ASSERT_TRUE(habilidadevalida(s->habilidade2[k]));
        }
    }
    // A 100-byte span is refused, so the raw decoder checks the size.
    EXPECT_FALSE(decodificaclubebruto(std::span<const uint8_t>(b.data(), 100)));
}

// A name with a parent step, an empty name and .. are all refused, and no file appears outside the
// teams folder. A national team of country 202 is refused by the writer as well.
TEST(ArquivosTimes, EscritoresRecusamDestinosPerigosos) {
    PastaTemporaria d;
    TArquivoClube c = clubesujo(1, 11);
    c.cabecalho.arquivo.define("../fora");
    EXPECT_NE(timesalvar(d.caminho, c), "");
    c.cabecalho.arquivo.define("");
    EXPECT_NE(timesalvar(d.caminho, c), "");
    c.cabecalho.arquivo.define("..");
    EXPECT_NE(timesalvar(d.caminho, c), "");
    EXPECT_FALSE(fs::exists(d.caminho / "fora.b08"));
    TSelecao s = selecaosuja(202, 2, 16);
    EXPECT_NE(selecaosalvar(d.caminho, s), "");
    // A folder that does not exist is an error, not a crash, and no temporary file remains.
    c.cabecalho.arquivo.define("ok");
    EXPECT_NE(timesalvar(d.caminho / "naoexiste", c), "");

    // A national file whose country is not a real one is refused by the reader.
    TSelecao ruim = selecaosuja(29, 2, 16);
    ruim.pais = 250;
    // gravaselecao accepts country 250 and writes to the given path, which plants a file that
    // lerselecao must reject. lerselecoes then skips it and reports exactly one error.
    ASSERT_EQ(gravaselecao(d.caminho / "teams" / "selecoes" / "250.s05", ruim), "");
    EXPECT_FALSE(lerselecao(d.caminho / "teams" / "selecoes" / "250.s05"));
    std::vector<std::string> erros;
    EXPECT_TRUE(lerselecoes(d.caminho, &erros).empty());
    EXPECT_EQ(erros.size(), 1u);
}

TEST(ArquivosTimes, Confederacoes) {
    // The second argument changes the answer for 131: it maps to 1 with false and to 4 with true.
    // An unknown number such as 500 maps to 0.
    EXPECT_EQ(confederacao(29, false), 1);
    EXPECT_EQ(confederacao(131, false), 1);
    EXPECT_EQ(confederacao(131, true), 4);
    EXPECT_EQ(confederacao(1, true), 2);
    EXPECT_EQ(confederacao(107, true), 3);
    EXPECT_EQ(confederacao(68, true), 4);
    EXPECT_EQ(confederacao(143, true), 5);
    EXPECT_EQ(confederacao(97, true), 0);
    EXPECT_EQ(confederacao(500, true), 0);
}
