#pragma once
// "simular --conferir-salvamento": at every date the game is saved, the save loaded and the
// loaded game saved again; both files must be byte for byte the same, and the loaded game must
// play the date exactly as the game in memory does.
#include <filesystem>
#include <memory>
#include <string>

namespace tarvello {
struct Mundo;
}

namespace tarvello::cli {

class ConfereSalvamento {
public:
    // Files go to a folder of their own under `pasta`, removed when the object goes.
    explicit ConfereSalvamento(const std::filesystem::path& pasta);
    ~ConfereSalvamento();

    // Saves `m`, loads it and saves the loaded game. Returns "" when both files match, else
    // the first difference. On success `copia()` holds the loaded game, ready to play on (it
    // takes the world's random sequence, which no save holds).
    std::string confere(Mundo& m);
    Mundo* copia() { return copia_.get(); }
    // After both games played the date: "" when they are the same, else the first record
    // that differs. The copy is dropped.
    std::string compara(Mundo& m);

private:
    std::filesystem::path pasta_;
    std::unique_ptr<Mundo> copia_;
};

// The first record in which two worlds differ ("jogadores[12] byte 56"), empty when none does.
std::string primeiradiferenca(const Mundo& a, const Mundo& b);

}  // namespace tarvello::cli
