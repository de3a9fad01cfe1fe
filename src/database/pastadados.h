#pragma once
// Where the game's files live: the world (teams/), the saved games (sav/), the options file,
// the sounds and the pictures all sit in one data folder. Both programs find it the same way.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarvello {

struct TMundoGerado;

// Which rule chose the data folder, in the order they are tried.
enum class OrigemDados {
    Opcao,       // --dados DIR on the command line
    Variavel,    // the environment variable TARVELLO_DADOS
    PastaAtual,  // the current folder, because it holds teams/
    Usuario,     // the per-user folder $XDG_DATA_HOME/tarvello (default ~/.local/share/tarvello)
};

struct TPastaDados {
    std::filesystem::path pasta;  // absolute
    OrigemDados origem = OrigemDados::Usuario;
    std::string erro;  // not empty when no folder could be chosen (no HOME for the per-user one)
};

// Reads one environment variable; nullptr when it is not set.
using LeAmbiente = std::function<const char*(const char*)>;

// The data folder: `opcao` (the value of --dados) if given, else TARVELLO_DADOS if set and not
// empty, else `atual` when it holds teams/, else $XDG_DATA_HOME/tarvello when XDG_DATA_HOME is an
// absolute path (the convention ignores a relative one), else $HOME/.local/share/tarvello.
TPastaDados escolhepastadados(const std::optional<std::string>& opcao, const LeAmbiente& ambiente,
                              const std::filesystem::path& atual);
// The same with the process's own environment and current folder.
TPastaDados escolhepastadados(const std::optional<std::string>& opcao);

// Creates the data folder and its sav/ when missing and checks that a file can be written in
// it. Empty text when it can be used, else a message naming the folder and the reason.
std::string preparapastadados(const std::filesystem::path& pasta);

// Whether the folder already holds a world: at least one club file in teams/.
bool temmundo(const std::filesystem::path& pasta);

// Progress of a long job, 0..100.
using Progresso = std::function<void(int)>;

// Writes the sample world of seed `semente` into `pasta`: the one place a fresh world is put in
// a data folder, used by the first start of the game and by `tarvello-cli gerar-base`. Whatever
// belongs beside a new world is added here. `gerado`, when given, receives what was written.
// Empty text on success.
std::string criamundo(const std::filesystem::path& pasta, uint64_t semente,
                      TMundoGerado* gerado = nullptr, const Progresso& progresso = {});

// The seed of the world the first start writes: every installation starts from the same world.
inline constexpr uint64_t kSementeMundoInicial = 1;

}  // namespace tarvello
