/*
 * Checks the options file. carregaopcoes fills a TEstadoJogo from the file and returns a warning
 * text, leopcao and gravaopcao read and write single keys in place, and colour and integer text
 * conversions are checked separately. The fixture gives each test its own temporary folder named
 * after the test, emptied before and after. Cases cover defaults when values are missing or
 * unusable, line-ending and spacing tolerance, and files that are folders, pipes, oversized or
 * symbolic links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "model/ini.h"
#include "model/opcoes.h"

#include "../apoio/pastatemporaria.h"

using namespace tarvello;
namespace fs = std::filesystem;

namespace {

class Opcoes : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the folder keeps tests from sharing or clobbering one another's file.
        pasta_ = tarvello::teste::pastatemporaria(
            std::string("tarvello_opcoes_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier interrupted run left in the same folder.
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        arquivo_ = pasta_ / "tarvello.ini";
    }
    void TearDown() override { fs::remove_all(pasta_); }
    void escreve(const std::string& texto) {
        // Binary mode writes "\r\n" and "\r" exactly as given, so line-ending cases reach the
        // reader untranslated.
        std::ofstream f(arquivo_, std::ios::binary);
        f << texto;
    }
    std::string conteudo() {
        std::ifstream f(arquivo_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    TEstadoJogo carrega() {
        // Starts from a value-initialized state, so every field checked afterwards was set by
        // carregaopcoes.
        TEstadoJogo e{};
        carregaopcoes(e, arquivo_);
        return e;
    }
    fs::path pasta_, arquivo_;
};

TEST_F(Opcoes, SemArquivoValemOsPadroes) {
    const TEstadoJogo e = carrega();
    EXPECT_EQ(e.intervalohumano, 800);      // "Bem rápido"
    EXPECT_EQ(e.intervalocomputador, 600);  // "Super rápido"
    EXPECT_EQ(e.verintervalo, 1);
    EXPECT_EQ(e.som, 1);
    EXPECT_EQ(e.verpenalty, 0);
    EXPECT_EQ(e.vertrocatecnicos, 0);
    EXPECT_EQ(e.renovacontrato, 0);
    EXPECT_EQ(e.cornalista, 0);
    EXPECT_EQ(e.negrito, 0);
    EXPECT_EQ(e.salvarauto, 0);
    EXPECT_EQ(e.emails, 0);
    EXPECT_EQ(e.substituicoesauto, 0);  // "Sim"
    for (int v : e.verjogos) EXPECT_EQ(v, 0);
    for (int c : e.cores) EXPECT_EQ(c, 255);
    // A missing key reads as the text "nofound", which textoparainteiro refuses as a number.
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "opsom"), "nofound");
    EXPECT_FALSE(fs::exists(arquivo_));  // reading never creates the file
}

TEST_F(Opcoes, ValoresForaDaFaixaOuInvalidos) {
    escreve(
        "[opcoes]\nopvelocidade=9\nopnhvelocidade=6\nopintervalo=2\nopnegrito=2\n"
        "op_verpenalty=1\nopsalvar=7\nopemails=2\nopsom=abc\nopcontrato=0\nopsubstituicoes=1\n");
    TEstadoJogo e = carrega();
    // An integer out of range such as 9 reads as 600, not as the 800 a non-numeric speed gets.
    EXPECT_EQ(e.intervalohumano, 600);
    // Speed 6 is accepted for computer matches and gives the 10 interval.
    EXPECT_EQ(e.intervalocomputador, 10);
    EXPECT_EQ(e.verintervalo, 1);
    // Switches outside 0..1 take their own defaults: opintervalo goes to 1 and opnegrito to 0.
    EXPECT_EQ(e.negrito, 0);
    EXPECT_EQ(e.verpenalty, 1);
    EXPECT_EQ(e.salvarauto, 0);
    // 2 is within the e-mail choices, while 4 and negative values are not.
    EXPECT_EQ(e.emails, 2);
    EXPECT_EQ(e.som, 1);  // not an integer: the key's own default
    EXPECT_EQ(e.renovacontrato, 0);
    EXPECT_EQ(e.substituicoesauto, 1);  // "Não"

    escreve("[opcoes]\nopvelocidade=4\nopnhvelocidade=7\n");
    e = carrega();
    EXPECT_EQ(e.intervalohumano, 600);
    EXPECT_EQ(e.intervalocomputador, 600);
    escreve("[opcoes]\nopvelocidade=6\nopnhvelocidade=x\n");
    e = carrega();
    EXPECT_EQ(e.intervalohumano, 600);  // the fastest speed is only for computer matches
    EXPECT_EQ(e.intervalocomputador, 600);
    // A non-numeric speed falls back to the default 800, while opsalvar=3 is within range, unlike
    // 7.
    escreve("[opcoes]\nopvelocidade=rapido\nopsalvar=3\n");
    e = carrega();
    EXPECT_EQ(e.intervalohumano, 800);
    EXPECT_EQ(e.salvarauto, 3);
}

TEST_F(Opcoes, CoresCaemJuntas) {
    escreve(
        "[opcoes]\ncor0=$00499494\ncor1=clSilver\ncor2=8503488\ncor3=10736081\ncor4=12377822\n");
    TEstadoJogo e = carrega();
    // Hex text after "$" is read as a number: 0x499494 is 4822164.
    EXPECT_EQ(e.cores[0], 4822164);
    // Colour names such as clSilver map to their values, and plain decimal text is taken as it
    // stands.
    EXPECT_EQ(e.cores[1], 0xC0C0C0);
    EXPECT_EQ(e.cores[4], 12377822);
    // One unreadable key turns all five red, the readable ones too.
    // An unreadable colour gives its own position the default; the others keep theirs.
    escreve("[opcoes]\ncor0=$00499494\ncor1=clSilver\ncor2=verde\ncor3=10736081\ncor4=-5\n");
    e = carrega();
    EXPECT_EQ(e.cores[0], 4822164);
    EXPECT_EQ(e.cores[1], 0xC0C0C0);
    // 255 is the default colour, the value corparatexto names "clRed".
    EXPECT_EQ(e.cores[2], 255);
    EXPECT_EQ(e.cores[3], 10736081);
    // A negative number is unreadable as a colour and gets the default.
    EXPECT_EQ(e.cores[4], 255);
    // A missing key counts as unreadable.
    escreve("[opcoes]\ncor0=1\ncor1=2\ncor2=3\ncor3=4\n");
    e = carrega();
    EXPECT_EQ(e.cores[3], 4);
    EXPECT_EQ(e.cores[4], 255);
    // Negative or out-of-range choices fall back to their defaults.
    escreve("[opcoes]\nopsalvar=-1\nopemails=-2\n");
    e = carrega();
    EXPECT_EQ(e.salvarauto, 0);
    EXPECT_EQ(e.emails, 0);
    escreve("[opcoes]\nopsalvar=2\nopemails=4\n");
    e = carrega();
    EXPECT_EQ(e.salvarauto, 2);
    EXPECT_EQ(e.emails, 0);
}

TEST_F(Opcoes, CorTextoIdaEVolta) {
    for (int32_t c : kCoresPadrao) EXPECT_EQ(textoparacor(corparatexto(c)), c);
    EXPECT_EQ(corparatexto(255), "clRed");
    EXPECT_EQ(corparatexto(4822164), "$00499494");
    // Colour names match regardless of letter case.
    EXPECT_EQ(textoparacor("clred"), 255);
    // Hex wider than 31 bits wraps into a signed 32-bit value, so all ones reads as -1.
    EXPECT_EQ(textoparainteiro("$FFFFFFFF"), -1);
    // A number too large for 32 bits gives no value at all.
    EXPECT_FALSE(textoparainteiro("99999999999"));
    EXPECT_FALSE(textoparainteiro("nofound"));
    EXPECT_FALSE(textoparainteiro(""));
    // Spaces around the number are ignored.
    EXPECT_EQ(textoparainteiro(" -12 "), -12);
}

TEST_F(Opcoes, GravarUmaChavePreservaAsOutras) {
    // The section name in the file differs in case from the one asked for and still matches; a key
    // with the same name in another section must stay untouched.
    escreve("; feito à mão\r\n[outra]\nopsom=0\n[OPCOES]\nopsom=1\nminha=xyz\n\n[fim]\na=1\n");
    ASSERT_TRUE(gravaopcao(arquivo_, "opcoes", "opsom", "0"));
    ASSERT_TRUE(gravaopcao(arquivo_, "opcoes", "opemails", "3"));
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "opsom"), "0");
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "opemails"), "3");
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "minha"), "xyz");
    EXPECT_EQ(leopcao(arquivo_, "outra", "opsom"), "0");
    EXPECT_EQ(leopcao(arquivo_, "fim", "a"), "1");
    const std::string t = conteudo();
    EXPECT_NE(t.find("; feito à mão"), std::string::npos);
    // The new key lands inside its own section, before the next one.
    EXPECT_LT(t.find("opemails=3"), t.find("[fim]"));
    // The temporary file used while writing must not be left behind.
    EXPECT_FALSE(fs::exists(arquivo_.string() + ".tmp"));

    // A file that does not exist yet is created with the section.
    fs::remove(arquivo_);
    ASSERT_TRUE(gravaopcao(arquivo_, "opcoes", "cor0", "clRed"));
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "cor0"), "clRed");
}

TEST_F(Opcoes, ArquivoQueNaoPodeSerGravado) {
    // A folder where the file should be: reading falls back, writing fails without harm.
    fs::create_directories(arquivo_);
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "opsom"), "nofound");
    EXPECT_FALSE(gravaopcao(arquivo_, "opcoes", "opsom", "1"));
    // Loading still completes with defaults in place.
    EXPECT_EQ(carrega().intervalohumano, 800);
    fs::remove_all(arquivo_);

    // Links are never written through: not one planted where the old writer put its temporary
    // file, not one under the options' own name (dangling or not). The file they point to keeps
    // its bytes, and the links stay links.
    const fs::path vitima = pasta_ / "vitima.txt";
    // Rewrites the target with a known content each time, so intacta can tell whether anything
    // wrote through a link.
    auto planta = [&] { std::ofstream(vitima, std::ios::binary | std::ios::trunc) << "ok"; };
    auto intacta = [&] {
        std::ifstream f(vitima, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {}) == "ok";
    };
    planta();
    // A link sitting where a temporary file could be placed: writing succeeds, the target keeps
    // its bytes and the options file ends up a regular file.
    fs::create_symlink(vitima, arquivo_.string() + ".tmp");
    EXPECT_TRUE(gravaopcao(arquivo_, "opcoes", "opsom", "1"));
    EXPECT_TRUE(intacta());
    EXPECT_FALSE(fs::is_symlink(arquivo_));
    EXPECT_EQ(leopcao(arquivo_, "opcoes", "opsom"), "1");
    fs::remove(arquivo_);
    // Whether the link leads to an existing file or to nothing, writing is refused and the missing
    // target is not created.
    for (const bool pendente : {false, true}) {
        planta();
        fs::create_symlink(pendente ? pasta_ / "nada.ini" : vitima, arquivo_);
        EXPECT_FALSE(gravaopcao(arquivo_, "opcoes", "opsom", "0")) << pendente;
        EXPECT_TRUE(intacta()) << pendente;
        EXPECT_TRUE(fs::is_symlink(arquivo_)) << pendente;
        EXPECT_FALSE(fs::exists(pasta_ / "nada.ini")) << pendente;
        fs::remove(arquivo_);
    }
    // Only the planted link is left beside the options: no temporary file of ours.
    int sobras = 0;
    // Counts temporary files left by the writer, skipping the planted link itself.
    for (const auto& e : fs::directory_iterator(pasta_))
        sobras += e.path().extension() == ".tmp" && !fs::is_symlink(e.symlink_status());
    EXPECT_EQ(sobras, 0);
}

}  // namespace

// The file as ordinary editors write it: every form reads the same six values as the plain one.
TEST_F(Opcoes, ArquivoComoOsEditoresEscrevem) {
    // Each case writes the same six values in a different file layout.
    const struct {
        const char* caso;
        std::string texto;
    } casos[] = {
        {"simples",
         "[opcoes]\nopvelocidade=1\nopnhvelocidade=6\nopsalvar=2\nopsom=0\ncor2=$00112233\n"},
        {"marca de ordem UTF-8",
         "\xEF\xBB\xBF[opcoes]\nopvelocidade=1\nopnhvelocidade=6\nopsalvar=2\nopsom=0\ncor2=$"
         "00112233\n"},
        {"CR LF",
         "[opcoes]\r\nopvelocidade=1\r\nopnhvelocidade=6\r\nopsalvar=2\r\nopsom=0\r\ncor2=$"
         "00112233\r\n"},
        {"só CR",
         "[opcoes]\ropvelocidade=1\ropnhvelocidade=6\ropsalvar=2\ropsom=0\rcor2=$00112233\r"},
        {"espaços em volta do =",
         "[opcoes]\nopvelocidade = 1\n opnhvelocidade\t=\t6 \nopsalvar =2\nopsom= 0\ncor2 = "
         "$00112233\n"},
        {"tudo junto",
         "\xEF\xBB\xBF [opcoes] \r\n\r\nopvelocidade = 1\r\nopnhvelocidade = 6\ropsalvar = "
         "2\nopsom = 0\r\ncor2 = $00112233"},
    };
    // Every layout must load with no warning; speed 1 gives 2500, and cor0, absent from the file,
    // keeps the default 255.
    for (const auto& c : casos) {
        escreve(c.texto);
        TEstadoJogo e{};
        EXPECT_EQ(carregaopcoes(e, arquivo_), "") << c.caso;
        EXPECT_EQ(e.intervalohumano, 2500) << c.caso;
        EXPECT_EQ(e.intervalocomputador, 10) << c.caso;
        EXPECT_EQ(e.salvarauto, 2) << c.caso;
        EXPECT_EQ(e.som, 0) << c.caso;
        EXPECT_EQ(e.cores[2], 0x00112233) << c.caso;
        EXPECT_EQ(e.cores[0], 255) << c.caso;
    }
}

// What cannot be used is told in one warning naming the file and what was left out; the
// values that can be used still apply, the others take their defaults.
TEST_F(Opcoes, OQueNaoPodeSerUsadoEAvisado) {
    const struct {
        const char* caso;
        std::function<void()> prepara;
        std::vector<const char*> avisos;  // pieces of the one warning; none = no warning
        // The human interval expected after loading, showing which speed value took effect.
        int intervalohumano;
    } casos[] = {
        {"sem arquivo", [] {}, {}, 800},
        {"só padrões válidos", [&] { escreve("[opcoes]\nopvelocidade=0\n; nota\n\n"); }, {}, 4000},
        {"sem seção",
         [&] { escreve("opvelocidade=0\n[outra]\nx=1\n"); },
         {"tarvello.ini", "seção [opcoes]", "padrão"},
         800},
        {"linhas sem =",
         [&] { escreve("[opcoes]\nopvelocidade=0\nlixo aqui\nopsom=0\nmais\n"); },
         {"tarvello.ini", "linhas sem '=' ignoradas: 3, 5"},
         4000},
        {"valores fora da faixa",
         [&] { escreve("[opcoes]\nopvelocidade=9\nopsalvar=7\nopemails=x\ncor1=verde\n"); },
         {"tarvello.ini", "opvelocidade=9", "opsalvar=7", "opemails=x", "cor1=verde"},
         600},
        {"uma pasta",
         [&] { fs::create_directory(arquivo_); },
         {"tarvello.ini", "não é um arquivo comum", "padrão"},
         800},
        {"um pipe",
         [&] { ASSERT_EQ(mkfifo(arquivo_.c_str(), 0600), 0); },
         {"não é um arquivo comum"},
         800},
        {"mais de 1 MB",
         [&] { escreve("[opcoes]\nopvelocidade=0\n" + std::string(1 << 20, ';')); },
         {"tarvello.ini", "mais de 1 MB", "padrão"},
         800},
        {"link que não leva a nada",
         [&] { fs::create_symlink(pasta_ / "sumiu.ini", arquivo_); },
         {"tarvello.ini", "link simbólico para um arquivo que não existe", "padrão"},
         800},
        {"laço de links",
         [&] {
             // The two links point at each other, so following them never reaches a file.
             fs::create_symlink(pasta_ / "b.ini", arquivo_);
             fs::create_symlink(arquivo_, pasta_ / "b.ini");
         },
         {"tarvello.ini", "laço de links simbólicos", "padrão"},
         800},
        {"chave repetida com valor inválido depois",
         [&] { escreve("[opcoes]\nopvelocidade=0\nopsom=0\nOPVELOCIDADE=xyz\nopvelocidade=9\n"); },
         {"tarvello.ini", "chave opvelocidade repetida: vale a da linha 2, ignorada na linha 4, 5"},
         4000},
        {"interruptores e opver fora de 0..1",
         [&] {
             // 2147483647 is the largest 32-bit int; opver values outside 0..1 are named in the
             // warning.
             escreve("[opcoes]\nopver41=2147483647\nopintervalo=5\nop_verpenalty=7\nopver62=-1\n");
         },
         {"tarvello.ini", "opver41=2147483647", "opver62=-1",
          "opintervalo=5 (o jogo grava 0 ou 1) lido como 1",
          "op_verpenalty=7 (o jogo grava 0 ou 1) lido como 0"},
         800},
        {"substituições automáticas fora das escolhas",
         [&] { escreve("[opcoes]\nopsubstituicoes=2\n"); },
         {"tarvello.ini", "opsubstituicoes=2"},
         800},
        {"substituições automáticas sem número",
         [&] { escreve("[opcoes]\nopsubstituicoes=sim\n"); },
         {"tarvello.ini", "opsubstituicoes=sim"},
         800},
    };
    // Each case first removes whatever the previous one left at the path, whether file, folder,
    // link or pipe.
    for (const auto& c : casos) {
        fs::remove_all(arquivo_);
        c.prepara();
        TEstadoJogo e{};
        const std::string aviso = carregaopcoes(e, arquivo_);
        // An empty list requires no warning at all; otherwise only the listed pieces are searched
        // for, so the warning may hold more text.
        if (c.avisos.empty()) {
            EXPECT_EQ(aviso, "") << c.caso;
        }
        for (const char* pedaco : c.avisos)
            EXPECT_NE(aviso.find(pedaco), std::string::npos) << c.caso << ": " << aviso;
        EXPECT_EQ(e.intervalohumano, c.intervalohumano) << c.caso;
        // What the game keeps is what it can write: switches 0 or 1, `verjogos` 0 or 1.
        for (int v : e.verjogos) EXPECT_TRUE(v == 0 || v == 1) << c.caso;
        // Whatever the file held, each switch must end up 0 or 1.
        for (int v :
             {e.verintervalo, e.verpenalty, e.som, e.negrito, e.cornalista, e.substituicoesauto})
            EXPECT_TRUE(v == 0 || v == 1) << c.caso;
    }
    fs::remove_all(arquivo_);
}
