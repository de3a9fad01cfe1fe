#!/usr/bin/env python3
"""Human coaches' careers measured with the robot coach.

Plays ten seasons (by default) of two set-ups of the sample world (`gerar-base --semente 21`) with
four human coaches at Brasil's strongest, a middling and the weakest first-division club and at a
second-division club, under the `sensato` and `passivo` robots, on several seeds, and prints one
row per set-up, robot and seed: the strongest club's dismissals in seasons 1-2, its mean final
place in the first division and its place after season 1 (the coach's club, then the strongest
club itself); the middling club's dismissal in season 1 and its dismissals per season; every
coach's dismissals per season; the share of human season ends with cash not negative; the reasons
of the dismissals; and the world's figures (computer dismissals per division club and season,
mean age, clubs in the red).

Usage: scripts/carreiras.py CLI [--sementes 1,2,3] [--temporadas 10] [--robos sensato,passivo]
                            [--dados DIR] [--opcoes ARQUIVO] [--computador]

--computador adds, per set-up and seed, the strongest club's mean place in the first division
when every club is computer-run (the same seeds, no human coaches) and how often that club
dismissed its computer coach in seasons 1-2 and in all, to compare with the robots.

--opcoes gives the new games an options file (for instance one with "opsubstituicoes=1", to
measure the careers without the computer's substitutions at the human clubs).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from collections import Counter

MONTAGENS = {
    "BR+AR": ["--ligas", "29,11", "--estaduais"],
    "8 ligas": ["--ligas", "3,11,29,65,72,97,104,154", "--sistema", "10", "--estaduais"],
}
PAPEIS = ["forte", "medio", "fraco", "2div"]


def roda(cli, *args):
    r = subprocess.run([cli, *args], check=True, capture_output=True, text=True)
    return json.loads(r.stdout)


def clubes(cli, dados, montagem, semente):
    """Brasil's strongest, 5th and 10th first-division clubs and the 5th of the second."""
    mundo = roda(cli, "mundo", "--dados", dados, *montagem, "--semente", str(semente), "--json")
    nivel = {c["indice"]: c["nivel"] for c in mundo["clubes"]}
    liga = next(l for l in mundo["ligas"] if l["pais"] == 29)
    primeira = sorted(liga["times"][0], key=lambda t: -nivel[t])  # stable: ties keep the list
    return [primeira[0], primeira[4], primeira[-1], liga["times"][1][4]]


def mede(cli, dados, montagem, semente, robo, temporadas, opcoes=None):
    escolhidos = clubes(cli, dados, montagem, semente)
    extra = ["--opcoes", opcoes] if opcoes else []
    j = roda(cli, "simular", "--dados", dados, *montagem, *extra, "--semente", str(semente),
             "--temporadas", str(temporadas), "--humanos-clubes",
             ",".join(map(str, escolhidos)), "--robo", robo, "--acompanhar",
             str(escolhidos[0]), "--json")
    # The coaches are "Técnico k", k following the clubs given.
    papel = {f"Técnico {k + 1}": p for k, p in enumerate(PAPEIS)}
    dem = {p: [] for p in PAPEIS}  # dismissals per season
    pos = {p: [] for p in PAPEIS}  # (division, place) at each season end
    fins = positivos = 0
    motivos = Counter()
    mundo = {"dem": 0, "clubes": 0, "idade": [], "vermelho": 0}
    for t in j["temporadas"]:
        for h in t["humanos"]:
            p = papel[h["nome"]]
            dem[p].append(len(h["demissoes"]))
            motivos.update(d["motivo"] for d in h["demissoes"])
            pos[p].append((h["posicao"]["divisao"], h["posicao"]["posicao"]))
            if h["clube"] >= 0:
                fins += 1
                positivos += h["dinheiro"] >= 0
        w = t["mundo"]
        clubesdiv = sum(d["clubes"] for d in w["dividas"])
        mundo["dem"] += w["tecnicos"]["demissoes"]
        mundo["clubes"] += clubesdiv
        mundo["idade"].append(w["idademedia"])
        mundo["vermelho"] += sum(d["novermelho"] for d in w["dividas"])
    n = len(j["temporadas"])
    naprimeira = [q for d, q in pos["forte"] if d == 1]
    return {
        "clubes": escolhidos,
        "forte_dem12": sum(dem["forte"][:2]),
        "forte_pos1": pos["forte"][0],
        # The strongest club's own place after season 1, whoever coaches it by then.
        "clube_pos1": (j["temporadas"][0]["acompanhados"][0]["divisao"],
                       j["temporadas"][0]["acompanhados"][0]["posicao"]),
        "forte_posmedia": sum(naprimeira) / len(naprimeira) if naprimeira else None,
        "forte_naprimeira": len(naprimeira),
        "medio_dem1": dem["medio"][0],
        "dem_temp": {p: sum(dem[p]) / n for p in PAPEIS},
        "caixa": positivos / fins if fins else None,
        "fins": fins,
        "motivos": dict(motivos),
        "mundo_dem": mundo["dem"] / mundo["clubes"],
        "mundo_idade": sum(mundo["idade"]) / n,
        "mundo_vermelho": mundo["vermelho"] / n,
    }


def computador(cli, dados, montagem, semente, temporadas):
    """The strongest club's final places in the first division and its coach's dismissals per
    season with every club computer-run."""
    forte = clubes(cli, dados, montagem, semente)[0]
    j = roda(cli, "simular", "--dados", dados, *montagem, "--semente", str(semente),
             "--temporadas", str(temporadas), "--acompanhar", str(forte), "--json")
    seguido = [t["acompanhados"][0] for t in j["temporadas"]]
    lugares = [a["posicao"] for a in seguido if a["divisao"] == 1]
    return forte, lugares, [a["demissoes"] for a in seguido]


def principal():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("cli")
    a.add_argument("--sementes", default="1,2,3")
    a.add_argument("--temporadas", type=int, default=10)
    a.add_argument("--robos", default="sensato,passivo")
    a.add_argument("--montagens", default=",".join(MONTAGENS))
    a.add_argument("--dados")
    a.add_argument("--opcoes")
    a.add_argument("--computador", action="store_true",
                   help="também o lugar médio do clube mais forte sem técnicos humanos")
    o = a.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        dados = o.dados
        if not dados:
            dados = os.path.join(tmp, "mundo")
            subprocess.run([o.cli, "gerar-base", "--semente", "21", "--destino", dados],
                           check=True, capture_output=True)
        print("montagem robo    sem | forte: dem T1-2, lugar T1 (clube), lugar médio (temps na 1ª) | "
              "médio: dem T1 | dem/temp forte médio fraco 2div | caixa>=0 | motivos | "
              "mundo: dem/clube-temp, idade, no vermelho/temp")
        for nome in o.montagens.split(","):
            for robo in o.robos.split(","):
                for s in o.sementes.split(","):
                    r = mede(o.cli, dados, MONTAGENS[nome], int(s), robo, o.temporadas, o.opcoes)
                    media = ("-" if r["forte_posmedia"] is None
                             else f"{r['forte_posmedia']:.1f}")
                    d = r["dem_temp"]
                    print(f"{nome:8} {robo:7} {s:>3} | {r['forte_dem12']} "
                          f"{r['forte_pos1'][1]}º/{r['forte_pos1'][0]}ª "
                          f"(clube {r['clube_pos1'][1]}º/{r['clube_pos1'][0]}ª) "
                          f"{media} ({r['forte_naprimeira']}) | {r['medio_dem1']} | "
                          f"{d['forte']:.1f} {d['medio']:.1f} {d['fraco']:.1f} {d['2div']:.1f} | "
                          f"{100 * r['caixa']:.0f}% de {r['fins']} | "
                          f"{' '.join(f'{k} {v}' for k, v in sorted(r['motivos'].items()))} | "
                          f"{r['mundo_dem']:.2f} {r['mundo_idade']:.2f} "
                          f"{r['mundo_vermelho']:.1f}   clubes {r['clubes']}",
                          flush=True)
            if o.computador:
                for s in o.sementes.split(","):
                    forte, lugares, dem = computador(o.cli, dados, MONTAGENS[nome], int(s),
                                                     o.temporadas)
                    media = f"{sum(lugares) / len(lugares):.1f}" if lugares else "-"
                    print(f"{nome:8} comput. {s:>3} | forte {forte}: dem T1-2 {sum(dem[:2])}, "
                          f"dem/temp {sum(dem) / len(dem):.1f}, lugar médio {media} "
                          f"({len(lugares)}) {lugares}", flush=True)


if __name__ == "__main__":
    sys.exit(principal())
