#include "model/opcoes.h"

#include "model/texto.h"

#include <cctype>
#include <cstdio>
#include <limits>
#include <vector>

#include "model/ini.h"

namespace tarvello {
namespace {

struct NomeCor {
    std::string_view nome;
    int32_t valor;
};
constexpr NomeCor kNomesCores[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

}  // namespace

std::string leopcao(const std::filesystem::path& arquivo, std::string_view secao,
                    std::string_view chave) {
    return leini(arquivo, secao, chave).value_or(std::string(kOpcaoAusente));
}

bool gravaopcao(const std::filesystem::path& arquivo, std::string_view secao,
                std::string_view chave, std::string_view texto) {
    return gravaini(arquivo, secao, chave, texto);
}

int intervalovelocidade(int indice, bool semhumanos) {
    const int ultimo = semhumanos ? 6 : 5;
    if (indice < 0 || indice > ultimo) return 600;
    return kIntervalosVelocidade[static_cast<size_t>(indice)];
}

std::optional<int32_t> textoparainteiro(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    bool negativo = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t.front() == '$') {
        base = 16;
        t.remove_prefix(1);
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty()) return std::nullopt;
    int64_t v = 0;
    for (char ch : t) {
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else
            return std::nullopt;
        v = v * base + d;
        if (v > 0xFFFFFFFFll) return std::nullopt;
    }
    if (negativo) v = -v;
    // Hexadecimal texts may spell the full 32-bit pattern ("$FF000000").
    if (base == 16 && !negativo && v > std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

std::string corparatexto(int32_t cor) {
    for (const NomeCor& n : kNomesCores)
        if (n.valor == cor) return std::string(n.nome);
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<uint32_t>(cor));
    return buf;
}

std::optional<int32_t> textoparacor(std::string_view texto) {
    std::string_view t = texto;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    for (const NomeCor& n : kNomesCores)
        if (iguaissemcaixa(n.nome, t)) return n.valor;
    return textoparainteiro(t);
}

std::string carregaopcoes(TEstadoJogo& e, const std::filesystem::path& arquivo) {
    // What could not be used is told once, with everything that was left out or changed.
    std::string problema;
    std::vector<std::string> ignorados;  // replaced by the default
    std::vector<std::string>
        corrigidos;  // outside the values the game writes, and what they became
    const DiagnosticoIni d = diagnosticaini(arquivo, kSecaoOpcoes);
    const std::string nome = arquivo.filename().string();
    if (!d.erro.empty() && d.existe) {
        problema = "o arquivo " + d.erro + "; todas as opções ficam com os valores padrão";
    } else if (d.existe && !d.temsecao) {
        problema = "não há a seção [" + std::string(kSecaoOpcoes) +
                   "]; todas as opções ficam com os valores padrão";
    } else if (!d.linhasignoradas.empty()) {
        std::string linhas;
        for (int l : d.linhasignoradas) linhas += (linhas.empty() ? "" : ", ") + std::to_string(l);
        problema = "linhas sem '=' ignoradas: " + linhas;
    }
    // A key written twice: the first line is the one read, and the others are named.
    for (const ChaveRepetida& r : d.chaves) {
        std::string linhas;
        for (size_t i = 1; i < r.linhas.size(); ++i)
            linhas += (i > 1 ? ", " : "") + std::to_string(r.linhas[i]);
        problema += (problema.empty() ? "" : "; ") + std::string("chave ") + r.chave +
                    " repetida: vale a da linha " + std::to_string(r.linhas[0]) +
                    ", ignorada na linha " + linhas;
    }
    // A key that is there but cannot be used falls back like an absent one, and is named.
    auto foradafaixa = [&](std::string_view chave) {
        const std::string texto = leopcao(arquivo, kSecaoOpcoes, chave);
        if (texto != kOpcaoAusente) ignorados.push_back(std::string(chave) + "=" + texto);
    };
    auto inteiro = [&](std::string_view chave, int32_t padrao) {
        const auto v = textoparainteiro(leopcao(arquivo, kSecaoOpcoes, chave));
        if (!v) foradafaixa(chave);
        return v.value_or(padrao);
    };
    // The options screen writes switches as 0 or 1; any other number is read as the rule says
    // ("0 -> off, anything else -> on" or "1 -> on, anything else -> off") and told.
    auto chave = [&](std::string_view nomechave, int32_t padrao, bool ligacomum) {
        const int32_t v = inteiro(nomechave, padrao);
        const bool ligado = ligacomum ? v == 1 : v != 0;
        if (v != 0 && v != 1)
            corrigidos.push_back(std::string(nomechave) + "=" + std::to_string(v) +
                                 " (o jogo grava 0 ou 1) lido como " + (ligado ? "1" : "0"));
        return ligado;
    };

    // An absent key reads as "nofound", which no conversion accepts: the default applies.
    const auto velocidade = textoparainteiro(leopcao(arquivo, kSecaoOpcoes, "opvelocidade"));
    e.intervalohumano = velocidade ? intervalovelocidade(*velocidade, false) : 800;
    if (!velocidade || *velocidade < 0 || *velocidade > 5) foradafaixa("opvelocidade");
    const auto nhvelocidade = textoparainteiro(leopcao(arquivo, kSecaoOpcoes, "opnhvelocidade"));
    e.intervalocomputador = nhvelocidade ? intervalovelocidade(*nhvelocidade, true) : 600;
    if (!nhvelocidade || *nhvelocidade < 0 || *nhvelocidade > 6) foradafaixa("opnhvelocidade");

    e.verintervalo = chave("opintervalo", 1, false);
    e.verpenalty = chave("op_verpenalty", 0, true);
    e.vertrocatecnicos = chave("opvertrocatecnicos", 0, false);
    e.som = chave("opsom", 1, false);
    e.renovacontrato = chave("opcontrato", 0, false);
    e.cornalista = chave("opcornalista", 0, true);
    e.negrito = chave("opnegrito", 0, true);
    e.salvarauto = inteiro("opsalvar", 0);
    e.emails = inteiro("opemails", 0);
    // Kept for the file's sake only; nothing but 0 or 1 was ever written there.
    constexpr std::string_view kVerJogos[4] = {"opver41", "opver42", "opver61", "opver62"};
    for (int k = 0; k < 4; ++k) {
        e.verjogos[k] = inteiro(kVerJogos[k], 0);
        if (e.verjogos[k] != 0 && e.verjogos[k] != 1) {
            foradafaixa(kVerJogos[k]);
            e.verjogos[k] = 0;
        }
    }
    // Values outside their selectors (negative ones too) fall back to the defaults.
    if (e.salvarauto < 0 || e.salvarauto > 3) {
        if (e.salvarauto != 0) foradafaixa("opsalvar");
        e.salvarauto = 0;
    }
    if (e.emails < 0 || e.emails > 3) {
        foradafaixa("opemails");
        e.emails = 0;
    }
    // Automatic substitutions: the selector's index, 0 "Sim" (the default) or 1 "Não".
    const int32_t substituicoes = inteiro("opsubstituicoes", 0);
    if (substituicoes != 0 && substituicoes != 1) foradafaixa("opsubstituicoes");
    e.substituicoesauto = substituicoes == 1 ? 1 : 0;

    // Each colour falls back on its own: a key that cannot be read (or holds more than a colour)
    // gives that position the default red, and the readable ones keep their values.
    for (int p = 0; p < 5; ++p) {
        const std::string chavecor = "cor" + std::to_string(p);
        const auto c = textoparacor(leopcao(arquivo, kSecaoOpcoes, chavecor));
        e.cores[p] = c && *c >= 0 && *c <= 0xFFFFFF ? *c : 255;
        if (!(c && *c >= 0 && *c <= 0xFFFFFF)) foradafaixa(chavecor);
    }

    if (problema.empty() && ignorados.empty() && corrigidos.empty()) return {};
    std::string aviso = "Arquivo de opções " + nome + ": " + problema;
    auto lista = [&](const std::vector<std::string>& v, const char* titulo) {
        if (v.empty()) return;
        if (aviso.back() != ' ') aviso += "; ";
        aviso += titulo;
        for (size_t i = 0; i < v.size(); ++i) aviso += (i ? ", " : "") + v[i];
    };
    lista(ignorados, "valores inválidos, trocados pelos padrões: ");
    lista(corrigidos, "valores fora da faixa: ");
    return aviso;
}

}  // namespace tarvello
