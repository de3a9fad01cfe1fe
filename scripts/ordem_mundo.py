#!/usr/bin/env python3
"""The world's order and health over many seasons of the sample world, headless.

Plays the three set-ups (A: Brasil and Argentina in divisions of 10 with the state
championships; B: eight countries in divisions of 10; C: the same eight in divisions of 20) on
sample worlds of several seeds, and prints from the season summaries of `simular --json`:

- each played division's mean strength in season 2 against its mean over seasons 11-30;
- the players at strength 100 at their peak against twice their mean over seasons 21-40;
- the rank correlation of the top divisions' places season to season, per league and averaged,
  and the longest run of titles of one club;
- promoted clubs relegated again at once, coach dismissals per division club and season;
- the smallest squad of a division club, the clubs that win under 15 % of their league matches
  over a decade, per division (where the club played most of them) and decade, and the single
  seasons in which a club wins at most 8 % of its league matches;
- the ages, retirements, sales and clubs in the red the world has kept so far.

Usage: scripts/ordem_mundo.py [--cli BUILD/tarvello-cli] [--temporadas 60] [--sementes 21,33]
                              [--montagens A,B,C] [--paralelo 2]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

OITO = "3,11,29,65,72,97,104,154"
MONTAGENS = {
    "A": ["--ligas", "29,11", "--estaduais"],
    "B": ["--ligas", OITO, "--sistema", "10", "--estaduais"],
    "C": ["--ligas", OITO, "--sistema", "20", "--estaduais"],
}


def joga(cli, dados, montagem, semente, temporadas):
    args = [cli, "simular", "--dados", dados, *MONTAGENS[montagem], "--semente", str(semente),
            "--temporadas", str(temporadas), "--json"]
    saida = subprocess.run(["nice", *args], check=True, capture_output=True, text=True).stdout
    return json.loads(saida)["temporadas"]


def media(xs):
    return statistics.fmean(xs) if xs else float("nan")


def figuras(montagem, semente, temporadas):
    n = len(temporadas)
    linhas = [f"== {montagem}, semente {semente}, {n} temporadas"]
    falhas = []

    # Strength of each played division: season 2 against seasons 11-30.
    forca = {}
    for t in temporadas:
        for d in t["mundo"]["forcadivisoes"]:
            forca.setdefault((d["pais"], d["divisao"]), {})[t["temporada"]] = d["forcamedia"]
    piores = []
    for (pais, div), porano in sorted(forca.items()):
        depois = [v for s, v in porano.items() if 11 <= s <= 30]
        if 2 not in porano or not depois:
            continue
        desvio = porano[2] - media(depois)
        piores.append((abs(desvio), pais, div, porano[2], media(depois)))
        if abs(desvio) > 3:
            falhas.append(f"país {pais} divisão {div}: temporada 2 {porano[2]:.1f}, "
                          f"11-30 {media(depois):.1f}")
    # How far each division moves from season 2, on average over the countries: the factor
    # that would bring season 2 to where the seasons keep it.
    razoes = {}
    for (pais, div), porano in forca.items():
        depois = [v for s, v in porano.items() if 11 <= s <= 30]
        if 2 in porano and depois:
            razoes.setdefault(div, []).append(media(depois) / porano[2])
    linhas.append("11-30 / temporada 2 por divisão: " +
                  ", ".join(f"{d}ª {media(v):.3f}" for d, v in sorted(razoes.items())))
    piores.sort(reverse=True)
    foradafaixa = sum(1 for p in piores if p[0] > 3)
    linhas.append(f"força por divisão: {foradafaixa} de {len(piores)} fora de 3 pontos; maior "
                  "desvio " + ", ".join(f"{p[1]}/{p[2]} {p[3]:.1f} x {p[4]:.1f}"
                                        for p in piores[:3]))

    # Players at strength 100.
    f100 = {t["temporada"]: t["mundo"]["forca100"] for t in temporadas}
    base = [v for s, v in f100.items() if 21 <= s <= 40]
    if base:
        pico = max(f100.values())
        linhas.append(f"força 100: pico {pico} (temporada {max(f100, key=f100.get)}), "
                      f"média 21-40 {media(base):.1f}")
        if pico > 2 * media(base):
            falhas.append(f"força 100: pico {pico} acima de 2 x {media(base):.1f}")

    # Order of the top divisions.
    correl, titulos = {}, {}
    for t in temporadas:
        for l in t["mundo"].get("ligas", []):
            if l["correlacaoposicoes"] is not None:
                correl.setdefault(l["pais"], []).append(l["correlacaoposicoes"])
        for c in t["campeoes"]:
            if c["competicao"] == 1 and c["divisao"] == 1:
                titulos.setdefault(c["regiao"], []).append(c["time"])
    porliga = {p: media(v) for p, v in correl.items()}
    geral = media(list(porliga.values()))
    linhas.append(f"correlação média {geral:.2f}: " +
                  ", ".join(f"{p} {v:.2f}" for p, v in sorted(porliga.items())))
    if geral < 0.5:
        falhas.append(f"correlação média {geral:.2f}")
    seguidos = {}
    for pais, campeoes in titulos.items():
        maior, atual = 0, 0
        for k, c in enumerate(campeoes):
            atual = atual + 1 if k and campeoes[k - 1] == c else 1
            maior = max(maior, atual)
        seguidos[pais] = (maior, len(set(campeoes)))
    linhas.append("títulos seguidos (campeões diferentes): " +
                  ", ".join(f"{p} {v[0]} ({v[1]})" for p, v in sorted(seguidos.items())))
    if any(v[0] > 8 for v in seguidos.values()):
        falhas.append("mais de 8 títulos seguidos")

    # Promotion, coaches, squads.
    promovidos = sum(l["promovidos"] for t in temporadas for l in t["mundo"].get("ligas", []))
    devolta = sum(l["promovidosrebaixados"] for t in temporadas
                  for l in t["mundo"].get("ligas", []))
    demissoes = [t["mundo"]["tecnicos"]["demissoes"] /
                 max(1, sum(d["clubes"] for d in t["mundo"]["dividas"])) for t in temporadas]
    menor = min(t["mundo"]["elencos"]["menor"] for t in temporadas)
    linhas.append(f"promovidos rebaixados de volta {devolta} de {promovidos} "
                  f"({100 * devolta / max(1, promovidos):.0f} %); demissões por clube "
                  f"{min(demissoes):.2f}-{max(demissoes):.2f} (média {media(demissoes):.2f}); "
                  f"menor elenco {menor}")
    if menor < 16:
        falhas.append(f"menor elenco {menor}")

    # Clubs that barely win over a decade of league matches, each counted in the division where
    # it played most of them, against the clubs of that division with 100 or more matches.
    fracos, pordivisao = 0, []
    for inicio in range(1, n + 1, 10):
        jogos, vitorias, ondejogou = {}, {}, {}
        for t in temporadas[inicio - 1:inicio + 9]:
            for l in t["ligas"]:
                for d in l["divisoes"]:
                    for r in d["tabela"]:
                        c = r["time"]
                        jogos[c] = jogos.get(c, 0) + r["jogos"]
                        vitorias[c] = vitorias.get(c, 0) + r["vitorias"]
                        chave = (l["pais"], d["divisao"])
                        ondejogou.setdefault(c, {})[chave] = \
                            ondejogou.get(c, {}).get(chave, 0) + r["jogos"]
        clubes, abaixo = {}, {}
        for c in jogos:
            if jogos[c] < 100:
                continue
            chave = max(ondejogou[c], key=ondejogou[c].get)
            clubes[chave] = clubes.get(chave, 0) + 1
            if vitorias[c] < 0.15 * jogos[c]:
                abaixo[chave] = abaixo.get(chave, 0) + 1
        fracos += sum(abaixo.values())
        for (pais, div), k in sorted(abaixo.items()):
            pordivisao.append(f"{pais}/{div} {inicio}-{inicio + 9} {k} de {clubes[(pais, div)]}")
    linhas.append(f"clubes com menos de 15 % de vitórias numa década (100+ jogos): {fracos}" +
                  (" (" + ", ".join(pordivisao) + ")" if pordivisao else ""))
    if fracos:
        falhas.append(f"{len(pordivisao)} divisões-década com clubes abaixo de 15 % de vitórias")

    # Single seasons a club all but loses: at most 8 % of its league matches won (3 of 38, 1 of
    # 18), in the top divisions and below. Shown for watching, with no target of its own.
    colapsos, clubestemporada = {}, {}
    for t in temporadas:
        for l in t["ligas"]:
            for d in l["divisoes"]:
                chave = "1ª" if d["divisao"] == 1 else "demais"
                for r in d["tabela"]:
                    if r["jogos"] < 8:
                        continue
                    clubestemporada[chave] = clubestemporada.get(chave, 0) + 1
                    if r["vitorias"] <= 0.08 * r["jogos"]:
                        colapsos[chave] = colapsos.get(chave, 0) + 1
    linhas.append("temporadas com até 8 % de vitórias: " + ", ".join(
        f"{chave} {colapsos.get(chave, 0)} de {k}" for chave, k in sorted(clubestemporada.items())))

    # What issue 30 reached: ages, retirements, sales, clubs in the red.
    idade = [t["mundo"]["idademedia"] for t in temporadas]
    veteranos = [t["mundo"]["idades"]["de35emdiante"] / t["mundo"]["jogadores"]
                 for t in temporadas]
    aposent = [t["mundo"]["aposentadorias"] for t in temporadas[1:]]
    vendas = [t["mundo"]["vendas"]["entrejogadas"] for t in temporadas]
    vermelho = [sum(d["novermelho"] for d in t["mundo"]["dividas"]) /
                max(1, sum(d["clubes"] for d in t["mundo"]["dividas"])) for t in temporadas]
    linhas.append(f"idade média {min(idade):.2f}-{max(idade):.2f}; 35+ "
                  f"{100 * min(veteranos):.1f}-{100 * max(veteranos):.1f} %; aposentadorias "
                  f"{min(aposent)}-{max(aposent)}; vendas {min(vendas)}-{max(vendas)}; no "
                  f"vermelho até {100 * max(vermelho):.1f} %")
    linhas.append("fora das metas: " + ("; ".join(falhas) if falhas else "nenhuma"))
    return "\n".join(linhas)


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", default=os.path.join(raiz, "build", "tarvello-cli"))
    ap.add_argument("--temporadas", type=int, default=60)
    ap.add_argument("--sementes", default="21,33")
    ap.add_argument("--montagens", default="A,B,C")
    ap.add_argument("--paralelo", type=int, default=2)
    a = ap.parse_args()
    sementes = [int(s) for s in a.sementes.split(",")]
    with tempfile.TemporaryDirectory() as pasta:
        for s in sementes:
            subprocess.run([a.cli, "gerar-base", "--destino", os.path.join(pasta, str(s)),
                            "--semente", str(s)], check=True, capture_output=True)
        tarefas = [(m, s) for m in a.montagens.split(",") for s in sementes]
        with ThreadPoolExecutor(a.paralelo) as ex:
            feitas = ex.map(lambda ms: figuras(ms[0], ms[1], joga(
                a.cli, os.path.join(pasta, str(ms[1])), ms[0], ms[1], a.temporadas)), tarefas)
            for texto in feitas:
                print(texto, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
