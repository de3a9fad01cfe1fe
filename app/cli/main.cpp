// tarvello-cli: the headless tool. Scripts, benchmarks and soak tests drive the game through it.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "comandos.h"
#include "database/pastadados.h"

namespace tarvello::cli {

// A function-local static is built on first use. Registra objects in other files can therefore add
// their commands during static initialisation whatever order the files are initialised in.
std::map<std::string, Comando>& registro() {
    static std::map<std::string, Comando> r;
    return r;
}

Opcao opcaodados() {
    return {"dados", TipoOpcao::Texto, "DIR",
            "pasta dos dados (padrão: TARVELLO_DADOS, a pasta atual se tiver teams/, ou "
            "~/.local/share/tarvello)"};
}

// When --dados is absent, escolhepastadados receives an empty optional and applies the shared
// rules described in the option's help.
std::filesystem::path pastadados(const Argumentos& a) {
    const TPastaDados d = escolhepastadados(a.valor("dados"));
    if (!d.erro.empty()) throw std::runtime_error(d.erro);
    return d.pasta;
}
Opcao opcaojson() { return {"json", TipoOpcao::Bandeira, "", "saída em JSON"}; }
Opcao opcaosemente() {
    // The upper bound fits in a long long, so numero never overflows before the range check.
    return {"semente", TipoOpcao::Inteiro,         "N", "semente do gerador aleatório",
            0,         9'000'000'000'000'000'000LL};
}
Opcao opcaosistema() {
    return {"sistema", TipoOpcao::Inteiro, "10|20", "times por divisão", 10, 20};
}

// Each warning goes to standard error, so a command's JSON or text on standard output stays
// parsable.
void imprimeavisos(const std::vector<std::string>& avisos) {
    for (const std::string& a : avisos) std::fprintf(stderr, "aviso: %s\n", a.c_str());
}

namespace {

// A whole decimal number, or nothing.
std::optional<long long> numero(const std::string& t) {
    // std::stoll skips leading whitespace and takes a sign, so " 7" and "+7" are accepted.
    // Trailing text such as "7a" leaves pos short of the size and gives nothing. A value too large
    // throws std::out_of_range, which the catch turns into nothing.
    if (t.empty()) return std::nullopt;
    try {
        size_t pos = 0;
        const long long n = std::stoll(t, &pos, 10);
        if (pos != t.size()) return std::nullopt;
        return n;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// `t` is the piece being checked and `inteiro` is the whole value shown in the message. For
// "--ligas 3,x,5" the piece "x" fails and the message quotes "3,x,5".
void conferenumero(const Opcao& o, const std::string& t, const std::string& inteiro) {
    const auto n = numero(t);
    if (!n)
        throw ErroUso("valor inválido para --" + o.nome + ": \"" + inteiro +
                      "\" não é um número inteiro");
    if (*n < o.minimo || *n > o.maximo)
        throw ErroUso("valor fora da faixa para --" + o.nome + ": " + t + " (de " +
                      std::to_string(o.minimo) + " a " + std::to_string(o.maximo) + ")");
}

}  // namespace

// Every argument must be "--name" for a declared option, followed by a value unless it is a flag.
// Required options and conflicts are checked only after the whole list has been read.
Argumentos::Argumentos(const Comando& comando, const std::vector<std::string>& args)
    : comando_(comando) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A bare "--" or any word without the prefix (a stray positional value) is rejected here.
        if (a.rfind("--", 0) != 0 || a.size() == 2) throw ErroUso("argumento inesperado: " + a);
        const std::string chave = a.substr(2);
        const Opcao* o = nullptr;
        for (const Opcao& x : comando.opcoes)
            if (x.nome == chave) o = &x;
        if (!o) throw ErroUso("opção desconhecida para " + comando.nome + ": " + a);
        if (itens_.count(chave)) throw ErroUso("opção repetida: " + a);
        if (o->tipo == TipoOpcao::Bandeira) {
            itens_[chave] = std::nullopt;
            continue;
        }
        // A value may not start with "--", so "--dados --json" reports a missing value. A negative
        // number such as "-3" is still taken as a value.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
            throw ErroUso("falta o valor de " + a);
        const std::string& v = args[++i];
        if (o->tipo == TipoOpcao::Inteiro) conferenumero(*o, v, v);
        if (o->tipo == TipoOpcao::Lista) {
            size_t ini = 0;
            while (true) {
                // find returns npos when no comma is left, and the min turns that into the end of
                // the text. Empty pieces, as in "1,,2" or "1,", reach numero as "" and are
                // rejected.
                const size_t fim = std::min(v.find(',', ini), v.size());
                conferenumero(*o, v.substr(ini, fim - ini), v);
                if (fim == v.size()) break;
                ini = fim + 1;
            }
        }
        // Integer and list values cannot be empty because numero rejects "". Text needs this
        // separate check.
        if (o->tipo == TipoOpcao::Texto && v.empty()) throw ErroUso("valor vazio para " + a);
        itens_[chave] = v;
    }
    for (const Opcao& o : comando.opcoes)
        if (o.obrigatoria && !itens_.count(o.nome))
            throw ErroUso("informe --" + o.nome + " " + o.valor);
    for (const auto& [x, y] : comando.conflitos)
        if (itens_.count(x) && itens_.count(y))
            throw ErroUso("--" + x + " e --" + y + " não podem ser usadas juntas");
}

// Every accessor goes through here, so a misspelt option in a command's code fails loudly instead
// of reading as absent. executa catches the logic_error as a std::exception and exits with 1.
const Opcao& Argumentos::declarada(const std::string& chave) const {
    for (const Opcao& o : comando_.opcoes)
        if (o.nome == chave) return o;
    // A command asking for an option it did not declare is a fault of the tool itself.
    throw std::logic_error("opção não declarada pelo comando " + comando_.nome + ": --" + chave);
}

bool Argumentos::tem(const std::string& chave) const {
    declarada(chave);
    return itens_.count(chave) > 0;
}

std::optional<std::string> Argumentos::valor(const std::string& chave) const {
    declarada(chave);
    auto it = itens_.find(chave);
    if (it == itens_.end()) return std::nullopt;
    return it->second;
}

std::string Argumentos::texto(const std::string& chave, const std::string& padrao) const {
    auto v = valor(chave);
    return v ? *v : padrao;
}

// Dereferencing numero cannot fail here because the constructor already parsed this value and
// checked its range.
long long Argumentos::inteiro(const std::string& chave, long long padrao) const {
    auto v = valor(chave);
    return v ? *numero(*v) : padrao;
}

// No option means an empty list. Every piece was range-checked by the constructor, so the int cast
// keeps its value within the declared bounds used in this document (up to 1'000'000).
std::vector<int> Argumentos::listainteiros(const std::string& chave) const {
    std::vector<int> r;
    auto v = valor(chave);
    if (!v) return r;
    size_t ini = 0;
    while (true) {
        const size_t fim = std::min(v->find(',', ini), v->size());
        r.push_back(static_cast<int>(*numero(v->substr(ini, fim - ini))));
        if (fim == v->size()) break;
        ini = fim + 1;
    }
    return r;
}

}  // namespace tarvello::cli

namespace {

using namespace tarvello::cli;

// The registry is a std::map, so commands are listed in name order.
void listacomandos(FILE* f) {
    std::fprintf(f, "uso: tarvello-cli <comando> [opções]\n\ncomandos:\n");
    for (const auto& [nome, c] : registro())
        std::fprintf(f, "  %-12s %s\n", nome.c_str(), c.resumo.c_str());
    std::fprintf(f, "\n\"tarvello-cli <comando> --help\" mostra as opções de um comando.\n");
}

// Optional items are shown in brackets and required ones bare. Each option is then listed with its
// help, followed by any pairs that exclude each other.
void ajudacomando(const Comando& c) {
    std::string linha = "uso: tarvello-cli " + c.nome;
    for (const Opcao& o : c.opcoes) {
        std::string item = "--" + o.nome + (o.valor.empty() ? "" : " " + o.valor);
        linha += o.obrigatoria ? " " + item : " [" + item + "]";
    }
    std::printf("%s\n\n%s\n", linha.c_str(), c.resumo.c_str());
    if (!c.opcoes.empty()) std::printf("\nopções:\n");
    for (const Opcao& o : c.opcoes) {
        const std::string item = "--" + o.nome + (o.valor.empty() ? "" : " " + o.valor);
        std::printf("  %-26s %s%s\n", item.c_str(), o.ajuda.c_str(),
                    o.obrigatoria ? " (obrigatória)" : "");
    }
    for (const auto& [x, y] : c.conflitos)
        std::printf("\n--%s e --%s não podem ser usadas juntas.\n", x.c_str(), y.c_str());
}

// Exit codes: 0 on success or help, 2 for a usage mistake, 1 for any other exception. Otherwise
// the code is whatever the command returns.
int executa(int argc, char** argv) {
    if (argc < 2) {
        listacomandos(stderr);
        return 2;
    }
    const std::string primeiro = argv[1];
    // "help COMMAND" accepts exactly one command name; anything after it is reported as an unknown
    // command.
    if (primeiro == "--help" || primeiro == "-h" || primeiro == "help") {
        if (argc == 2) {
            listacomandos(stdout);
            return 0;
        }
        auto it = registro().find(argv[2]);
        if (argc > 3 || it == registro().end()) {
            std::fprintf(stderr, "erro: comando desconhecido: %s\n", argv[2]);
            return 2;
        }
        ajudacomando(it->second);
        return 0;
    }
    auto it = registro().find(primeiro);
    if (it == registro().end()) {
        std::fprintf(stderr, "erro: comando desconhecido: %s\n\n", primeiro.c_str());
        listacomandos(stderr);
        return 2;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    // Help is shown only when "--help" or "-h" is the sole argument. Mixed with other options,
    // "--help" reaches Argumentos and is rejected as an unknown option.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        ajudacomando(it->second);
        return 0;
    }
    try {
        const Argumentos a(it->second, args);
        return it->second.funcao(a);
    } catch (const ErroUso& e) {
        std::fprintf(stderr, "erro: %s\n(\"tarvello-cli %s --help\" mostra as opções)\n", e.what(),
                     primeiro.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
}

}  // namespace

// With SIGPIPE ignored, writing to a closed pipe fails with EPIPE, and the checks below turn that
// into an error message and a nonzero code.
int main(int argc, char** argv) {
    // A closed pipe must be an error the tool reports, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const int codigo = executa(argc, argv);
    // Nothing counts as done until the output has really been written.
    std::cout.flush();
    // Both streams are flushed and tested because commands may write through iostreams or stdio. A
    // failure in either is caught here even when the command itself returned 0.
    const bool falhou = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (falhou) {
        std::fprintf(stderr, "erro: não foi possível escrever a saída: %s\n",
                     std::strerror(errno ? errno : EIO));
        // A command that already failed keeps its own code; only a successful run is turned into
        // 1.
        return codigo != 0 ? codigo : 1;
    }
    return codigo;
}
