#include "model/ini.h"

#include "model/gravacao.h"
#include "model/texto.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace tarvello {
namespace {

// An options file is a few hundred bytes; anything far larger is not one of ours.
constexpr std::uintmax_t kTamanhoMaximo = 1 << 20;

std::string_view apara(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

struct Conteudo {
    std::vector<std::string> linhas;  // without line ends
    bool crlf = false;
};

// The whole text of a regular file of at most kTamanhoMaximo bytes; the reason otherwise.
std::optional<std::string> letexto(const std::filesystem::path& arquivo, std::string* erro) {
    std::error_code ec;
    auto falha = [&](const char* motivo) -> std::optional<std::string> {
        if (erro) *erro = motivo;
        return std::nullopt;
    };
    // A link that leads nowhere is not an absent file: someone put it there.
    if (const std::string link = defeitolink(arquivo); !link.empty()) {
        if (erro) *erro = link;
        return std::nullopt;
    }
    const auto estado = std::filesystem::status(arquivo, ec);
    if (ec || !std::filesystem::exists(estado)) return falha("não existe");
    // A pipe or a device would never end (or never answer): only plain files are read.
    if (!std::filesystem::is_regular_file(estado)) return falha("não é um arquivo comum");
    const auto tamanho = std::filesystem::file_size(arquivo, ec);
    if (ec) return falha("não pode ser lido");
    if (tamanho > kTamanhoMaximo) return falha("tem mais de 1 MB");
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return falha("não pode ser lido");
    std::stringstream ss;
    ss << f.rdbuf();
    if (f.bad()) return falha("não pode ser lido");
    std::string texto = ss.str();
    if (texto.size() > kTamanhoMaximo) return falha("tem mais de 1 MB");
    return texto;
}

std::optional<Conteudo> le(const std::filesystem::path& arquivo, std::string* erro = nullptr) {
    auto lido = letexto(arquivo, erro);
    if (!lido) return std::nullopt;
    std::string_view texto = *lido;
    // Editors write a byte-order mark at the start of UTF-8 files, and end lines with CR LF, LF
    // or (old Mac editors) a lone CR.
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    Conteudo c;
    size_t i = 0;
    while (i < texto.size()) {
        const size_t j = texto.find_first_of("\r\n", i);
        if (j == std::string_view::npos) {
            c.linhas.emplace_back(texto.substr(i));
            break;
        }
        c.linhas.emplace_back(texto.substr(i, j - i));
        if (texto[j] == '\r' && j + 1 < texto.size() && texto[j + 1] == '\n') {
            c.crlf = true;
            i = j + 2;
        } else {
            i = j + 1;
        }
    }
    return c;
}

// "[nome]" -> nome; anything else -> nullopt.
std::optional<std::string_view> secaodalinha(std::string_view linha) {
    linha = apara(linha);
    if (linha.size() < 2 || linha.front() != '[') return std::nullopt;
    const size_t fim = linha.find(']');
    if (fim == std::string_view::npos) return std::nullopt;
    return apara(linha.substr(1, fim - 1));
}

// "chave=valor" -> chave (comments and lines without '=' have none).
std::optional<std::string_view> chavedalinha(std::string_view linha) {
    const std::string_view a = apara(linha);
    if (a.empty() || a.front() == ';' || a.front() == '#') return std::nullopt;
    const size_t igual = linha.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    return apara(linha.substr(0, igual));
}

}  // namespace

DiagnosticoIni diagnosticaini(const std::filesystem::path& arquivo, std::string_view secao) {
    DiagnosticoIni d;
    const auto c = le(arquivo, &d.erro);
    if (!c) {
        d.existe = d.erro != "não existe";
        return d;
    }
    d.existe = true;
    bool dentro = false;
    for (size_t i = 0; i < c->linhas.size(); ++i) {
        const std::string& linha = c->linhas[i];
        const int numero = static_cast<int>(i) + 1;
        if (auto s = secaodalinha(linha)) {
            dentro = iguaissemcaixa(*s, secao);
            d.temsecao = d.temsecao || dentro;
            continue;
        }
        if (!dentro) continue;
        const std::string_view a = apara(linha);
        const auto k = chavedalinha(linha);
        if (!a.empty() && a.front() != ';' && a.front() != '#' && !k)
            d.linhasignoradas.push_back(numero);
        if (!k) continue;
        auto igual = [&](const ChaveRepetida& r) { return iguaissemcaixa(r.chave, *k); };
        auto it = std::find_if(d.chaves.begin(), d.chaves.end(), igual);
        if (it == d.chaves.end())
            d.chaves.push_back({std::string(*k), {numero}});
        else
            it->linhas.push_back(numero);
    }
    std::erase_if(d.chaves, [](const ChaveRepetida& r) { return r.linhas.size() < 2; });
    return d;
}

std::optional<std::string> leini(const std::filesystem::path& arquivo, std::string_view secao,
                                 std::string_view chave) {
    const auto c = le(arquivo);
    if (!c) return std::nullopt;
    bool dentro = false;
    for (const std::string& linha : c->linhas) {
        if (auto s = secaodalinha(linha)) {
            dentro = iguaissemcaixa(*s, secao);
            continue;
        }
        if (!dentro) continue;
        auto k = chavedalinha(linha);
        if (k && iguaissemcaixa(*k, chave)) {
            const std::string_view l = linha;
            return std::string(apara(l.substr(l.find('=') + 1)));
        }
    }
    return std::nullopt;
}

bool gravaini(const std::filesystem::path& arquivo, std::string_view secao, std::string_view chave,
              std::string_view valor) {
    Conteudo c;
    std::error_code ec;
    if (std::filesystem::exists(arquivo, ec)) {
        auto lido = le(arquivo);
        if (!lido) return false;  // never replace a file we could not read
        c = std::move(*lido);
        while (!c.linhas.empty() && c.linhas.back().empty()) c.linhas.pop_back();
    }
    const std::string nova = std::string(chave) + "=" + std::string(valor);
    bool dentro = false;
    bool feito = false;
    std::optional<size_t> fimsecao;  // index after the last non-empty line of the section
    for (size_t i = 0; i < c.linhas.size() && !feito; ++i) {
        if (auto s = secaodalinha(c.linhas[i])) {
            dentro = iguaissemcaixa(*s, secao);
            if (dentro) fimsecao = i + 1;
            continue;
        }
        if (!dentro) continue;
        if (!apara(c.linhas[i]).empty()) fimsecao = i + 1;
        auto k = chavedalinha(c.linhas[i]);
        if (k && iguaissemcaixa(*k, chave)) {
            c.linhas[i] = nova;
            feito = true;
        }
    }
    if (!feito) {
        if (fimsecao) {
            c.linhas.insert(c.linhas.begin() + static_cast<std::ptrdiff_t>(*fimsecao), nova);
        } else {
            c.linhas.push_back("[" + std::string(secao) + "]");
            c.linhas.push_back(nova);
        }
    }
    const char* fimlinha = c.crlf ? "\r\n" : "\n";
    std::string texto;
    for (const std::string& l : c.linhas) texto += l + fimlinha;

    // Written like a saved game: a temporary file of its own, created exclusively and never
    // through a link, renamed over the options only when complete; a link or anything else that
    // is not a plain file under the options' name is never replaced.
    const auto* bytes = reinterpret_cast<const uint8_t*>(texto.data());
    return gravaarquivo(arquivo, std::span(bytes, texto.size()), true).empty();
}

}  // namespace tarvello
