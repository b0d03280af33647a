#!/usr/bin/env python3
"""Writes the skirmish screens' scenes: the settings screen "Mode_Free_Parametres", the shop "Mode_Free_Boutique",
the loading scene "Mode_Free_Chargement" and the victory screen "Mode_Free_Victoire", and puts the "Game Modes"
button on the main menu when its layout has none.
Run it again after changing a table below.
"""
import json
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
SETTINGS = "ParametresModeFree"
SCRIPT = "Script_ParametresModeFree"
# Grey while no mode is picked, then Classic and Defence.
MODE_COLOURS = ["#808080", "#3C6EB4", "#B4463C"]
BADGES = {"BadgeRank1Classic": "Gen/Star/E0B040", "BadgeRank2Classic": "Gen/Star/C8C8D0",
          "BadgeRank3Classic": "Gen/Star/B07040", "BadgeRank1Death": "Gen/Hex/E0B040",
          "BadgeRank2Death": "Gen/Hex/C8C8D0", "BadgeRank3Death": "Gen/Hex/B07040"}
RANDOM = {"slot": 1119}
# The settings' pictures, shared by the settings screen and the screens that show what was chosen.
BIOMES = ["Gen/Hex/4E9A3A", "Gen/Hex/8C8C86", "Gen/Hex/EEF3F8"]
VISIBILITY = ["Gen/Disc/F4E7A1", "Gen/Disc/6A6A78"]
RACES = ["Gen/Square/C8A070", "Gen/Diamond/5C8A3C"]
# A battle of a series: to come, won, current.
SERIES_COLOURS = ["#5A5F6A", "#40A040", "#F0C040"]


def rect(pos, size, anchor=None):
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        fields["anchorMin"], fields["anchorMax"] = anchor
    return {"type": "RectTransform", "fields": fields}


def label(name, pos, size, slot=None, text="", font=22, colour="#FFFFFF", align=4):
    comps = [rect(pos, size), {"type": "Text", "fields": {"text": text, "fontSize": font, "color": colour,
                                                          "alignment": align, "raycastTarget": False}}]
    if slot is not None:
        comps.append({"type": "UItexteImmediat", "fields": {"RefTexte": slot}})
    return {"name": name, "components": comps}


def image(name, pos, size, sprite=None, colour="#FFFFFF", hit=True):
    fields = {"color": colour}
    if sprite:
        fields["sprite"] = sprite
    if not hit:
        fields["raycastTarget"] = False
    return {"name": name, "components": [rect(pos, size), {"type": "Image", "fields": fields}]}


def call(target, component, method, argument=None, value=None):
    c = {"target": target, "component": component, "method": method}
    if argument:
        c["argument"], c["value"] = argument, value
    return c


def button(name, pos, size, calls, face=None, colour="#E8E4DA", text_colour="#202020"):
    """face: a text slot (int), a plain text (str) or a sprite ("sprite:" + name)."""
    obj = {"name": name, "components": [
        rect(pos, size), {"type": "Image", "fields": {"color": colour, "sprite": "UI/ButtonFrame"}},
        {"type": "Button", "fields": {"onClick": calls, "colors": {
            "normalColor": "#FFFFFF", "disabledColor": [0.55, 0.55, 0.55, 0.8]}}}], "children": []}
    if isinstance(face, str) and face.startswith("sprite:"):
        obj["children"].append(image("Image", (0, 0), (size[1] - 12, size[1] - 12), face[7:], hit=False))
    elif isinstance(face, int):
        obj["children"].append(label("Text", (0, 0), size, slot=face, font=20, colour=text_colour))
    elif face is not None:
        obj["children"].append(label("Text", (0, 0), size, text=face, font=20, colour=text_colour))
    return obj


# Each row: list field, selector field, Suivi method, heading slot, faces of buttons 1 and up (index 0 is the
# game's choice), index shift of the stored value.
ROWS = [
    ("ListeBiomes", "SelectronBiome", "Suivi_biome", 1114, ["sprite:" + b for b in BIOMES], 0),
    ("Listenbrs", "Selectronnbr", "Suivi_nbr", 1111, ["1", "2", "3"], 0),
    ("ListeDifficultes", "SelectronDifficulte", "Suivi_Difficulte", 1112, [1120, 1121, 1122], -2),
    ("Listevisibilites", "Selectronvisibilite", "Suivi_visibilite", 1115, ["sprite:" + v for v in VISIBILITY], 0),
    ("Listeraces", "Selectronrace", "Suivi_race", 1110, [1219, 1220], 0),
    ("Listeennemis", "Selectronennemi", "Suivi_ennemi", 1116, [1219, 1220], 0),
    ("Listeniveaus", "Selectronniveau", "Suivi_niveau", 1117, ["I", "II"], 0),
    ("Listebudgets", "Selectronbudget", "Suivi_budget", 1113, [1123, 1124, 1125], 0),
]


def settings_scene():
    script = {"mode": 1, "ListeCouleurModes": MODE_COLOURS, **BADGES,
              "ListeColorisables": ["Canvas/Bandeau", "Canvas/Cadre"],
              "ZoneNbr": "Canvas/Reglages/ZoneNbr", "TexteMontantBudget": "Canvas/Montant/Valeur",
              "DialogueSuite": "Canvas/DialogueSuite", "SpriteBadge": "Canvas/Badge/SpriteObject",
              "SpriteObject": "Canvas/Badge/SpriteObject", "BoutonBoutique": "Canvas/Bouton_Boutique",
              "BoutonStats": "Canvas/Bouton_Stats"}
    target = SETTINGS
    rows = []
    y = 250
    for field, selector, suivi, heading, faces, shift in ROWS:
        row_name = "Ligne_" + field
        path = "Canvas/Reglages/" + ("ZoneNbr/" if field == "Listenbrs" else "") + row_name
        children = [label("Titre", (-420, 0), (220, 44), slot=heading, font=20, align=5)]
        names = []
        for i, face in enumerate([RANDOM["slot"]] + faces):
            name = f"{field}_{i}"
            children.append(button(name, (-230 + i * 120, 0), (108, 46),
                                   [call(target, SCRIPT, suivi, "int", i + shift)], face))
            names.append(path + "/" + name)
        children.append(image(selector, (-230, 0), (118, 54), "Gen/Ring/F0C040", hit=False))
        script[field] = names
        script[selector] = path + "/" + selector
        row = {"name": row_name, "components": [rect((0, y), (1000, 54))], "children": children}
        rows.append({"name": "ZoneNbr", "components": [rect((0, 0), (1000, 800))], "children": [
            {**row, "components": [rect((0, y), (1000, 54))]}]} if field == "Listenbrs" else row)
        y -= 62

    canvas = [
        image("Fond", (0, 0), (1280, 800), colour="#1E222A"),
        image("Cadre", (0, -20), (1060, 560), colour="#808080"),
        image("Bandeau", (0, 340), (1280, 90), colour="#808080"),
        label("Titre", (0, 340), (600, 60), slot=1106, font=34),
        button("Bouton_Classic", (-160, 280), (220, 50), [call(target, SCRIPT, "Affiche_Mode", "int", 2)], 1101,
               colour="#3C6EB4", text_colour="#FFFFFF"),
        button("Bouton_Defence", (160, 280), (220, 50), [call(target, SCRIPT, "Affiche_Mode", "int", 3)], 1102,
               colour="#B4463C", text_colour="#FFFFFF"),
        {"name": "Reglages", "components": [rect((-60, -30), (1000, 800))], "children": rows},
        {"name": "Montant", "components": [rect((480, -180), (200, 90))], "children": [
            label("Titre", (0, 25), (200, 36), slot=1113, font=20),
            label("Valeur", (0, -15), (200, 44), text="?", font=30, colour="#F0C040")]},
        {"name": "Badge", "components": [rect((480, 120), (200, 200))], "children": [
            label("Titre", (0, 80), (200, 36), slot=1105, font=20),
            label("SansBadge", (0, 0), (200, 80), slot=1126, font=18, colour="#A0A0A0"),
            image("SpriteObject", (0, 0), (110, 110), hit=False)]},
        button("Bouton_Random", (480, -40), (200, 50), [call(target, SCRIPT, "ClickMoiRandom")], 1119),
        button("Bouton_Stats", (-480, -330), (220, 50), [call("Canvas/PanneauStats", "StatsModes", "Affichage")],
               1130),
        button("Bouton_Menu", (-200, -330), (200, 50),
               [call("Canvas/Bouton_Menu", "Mode_Free_BoutonCancel", "ClickMoiMenu")], 6),
        button("Bouton_Boutique", (420, -330), (260, 56), [call(target, SCRIPT, "ClickMoiBoutique")], 55,
               colour="#F0C040"),
        {"name": "DialogueSuite", "active": False, "components": [rect((0, 0), (1280, 800)),
                                                                   {"type": "Image", "fields": {"color": [0, 0, 0, 0.7]}}],
         "children": [
             image("Fenetre", (0, 0), (640, 300), colour="#2C313C"),
             label("Question", (0, 50), (580, 140), slot=1118, font=22),
             button("Bouton_DialogueSuite_Cancel", (-150, -90), (220, 54),
                    [call(target, SCRIPT, "DialogueSuiteCancel")], 56),
             button("Bouton_DialogueSuite_Ok", (150, -90), (220, 54),
                    [call(target, SCRIPT, "DialogueSuiteOk")], 32, colour="#F0C040")]},
        stats_panel(),
    ]
    next(o for o in canvas if o["name"] == "Bouton_Menu")["components"].append({"type": "Mode_Free_BoutonCancel"})
    return {"objects": [
        {"name": "Main Camera", "template": "UI/CameraSons"},
        {"name": SETTINGS, "components": [{"type": SCRIPT, "fields": script}, {"type": "ModeFreeKeeper"}]},
        {"name": "InitialisationStatsModes", "components": [{"type": "InitialisationStatsModes"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 800]}}],
         "children": canvas},
    ]}


def stats_panel():
    """The records panel: the three badges and their conditions, and nine rows of six cells by budget and
    difficulty (the player's record, every player's best and average, for each of the two statistics)."""
    panel = "Canvas/PanneauStats"
    children = [image("Fenetre", (0, 0), (1180, 720), colour="#252A34"),
                label("TitreBadges", (-380, 320), (360, 44), slot=1131, font=26),
                label("TitreStats", (200, 320), (600, 44), slot=1141, font=26)]
    fields = {"ListeStats": []}
    for k, rank_slot in enumerate((1132, 1133, 1134), start=1):
        y = 200 - (k - 1) * 190
        children += [image(f"BadgeRank{k}", (-500, y), (100, 100), hit=False),
                     label(f"Rang{k}", (-330, y + 50), (220, 36), slot=rank_slot, font=22, align=3),
                     label(f"DescRank{k}", (-330, y - 15), (240, 110), font=15, align=0)]
        fields[f"BadgeRank{k}"] = f"{panel}/BadgeRank{k}"
        fields[f"DescRank{k}"] = f"{panel}/DescRank{k}"
    x0 = 40
    children += [label("NomStat1", (x0 + 90, 260), (270, 50), font=18),
                 label("NomStat2", (x0 + 360, 260), (270, 50), font=18)]
    fields["NomStat1"], fields["NomStat2"] = f"{panel}/NomStat1", f"{panel}/NomStat2"
    for b in range(1, 4):
        for d in range(1, 4):
            r = 3 * (b - 1) + (d - 1)
            y = 205 - r * 52
            children += [label(f"Budget_{r}", (-160, y), (110, 40), slot=1122 + b, font=16, align=5),
                         label(f"Difficulte_{r}", (-60, y), (90, 40), slot=1119 + d, font=16, align=3)]
            for c in range(6):
                name = f"Stat_{6 * r + c}"
                colour = "#F0C040" if c in (0, 3) else "#D0D0D0"
                children.append(label(name, (x0 + c * 90, y), (86, 40), font=18, colour=colour))
                fields["ListeStats"].append(f"{panel}/{name}")
    children.append(button("Bouton_FermerStats", (0, -330), (200, 50),
                           [call(panel, "SceneObject", "SetActive", "bool", False)], 6))
    return {"name": "PanneauStats", "active": False,
            "components": [rect((0, 0), (1280, 800)), {"type": "Image", "fields": {"color": [0, 0, 0, 0.75]}},
                           {"type": "StatsModes", "fields": fields}],
            "children": children}


# The shop's lists. Every template at most once in an offer list, so a carried survivor gives one card.
SHOP_LISTS = {
    "Unites_JOUEUR_Humain_Inf": ["Militiaman", "Bowman", "Priestess", "Scout", "Engineer"],
    "Unites_JOUEUR_Humain_Sup": ["Militiaman", "Bowman", "Horseman", "Priestess", "Mage", "Invocateur", "Scout"],
    "Unites_JOUEUR_Orc_Inf": ["GoblinFootsoldier", "GoblinSniper", "SkirmisherOrc", "OrcShaman", "Engineer"],
    "Unites_JOUEUR_Orc_Sup": ["LancerOrc", "SkirmisherOrc", "Troll", "GoblinShaman", "OrcShaman", "MountedTroll",
                              "ExplosiveGoblin"],
    "Unites_AI_Humain_Inf_SP": ["Mage"], "Unites_AI_Humain_Inf_Soigneur": ["Priestess"],
    "Unites_AI_Humain_Inf_CCelite": ["Scout"], "Unites_AI_Humain_Inf_CC": ["Militiaman"],
    "Unites_AI_Humain_Inf_Dist": ["Bowman"],
    "Unites_AI_Humain_Sup_SP": ["Mage", "Invocateur"], "Unites_AI_Humain_Sup_Soigneur": ["Priestess"],
    "Unites_AI_Humain_Sup_CCelite": ["Horseman"], "Unites_AI_Humain_Sup_CC": ["Militiaman", "Scout", "Patroller"],
    "Unites_AI_Humain_Sup_Dist": ["Bowman"],
    "Unites_AI_Orc_Inf_SP": ["GoblinShaman"], "Unites_AI_Orc_Inf_Soigneur": ["OrcShaman"],
    "Unites_AI_Orc_Inf_CCelite": ["SkirmisherOrc"], "Unites_AI_Orc_Inf_CC": ["GoblinFootsoldier"],
    "Unites_AI_Orc_Inf_Dist": ["GoblinSniper"],
    "Unites_AI_Orc_Sup_SP": ["GoblinShaman", "Troll"], "Unites_AI_Orc_Sup_Soigneur": ["OrcShaman"],
    "Unites_AI_Orc_Sup_CCelite": ["LancerOrc", "MountedTroll"],
    "Unites_AI_Orc_Sup_CC": ["SkirmisherOrc"],
    "Unites_AI_Orc_Sup_Dist": ["GoblinSniper", "ExplosiveGoblin"],
    "Unites_AI_Humain_ArmeeSP1": ["Priestess", "Militiaman"],
    "Unites_AI_Humain_ArmeeSP2": ["Invocateur", "Horseman"],
    "Unites_AI_Orc_ArmeeSP1": ["GoblinFootsoldier", "GoblinSniper"],
    "Unites_AI_Orc_ArmeeSP2": ["SkirmisherOrc", "OrcShaman"],
    "Unites_AI_Orc_ArmeeSP3": ["Troll", "MountedTroll", "LancerOrc"],
    "Unites_AI_Orc_ArmeeSP4": ["GoblinShaman", "ExplosiveGoblin"],
}
UNIQUE = ["Mage", "Invocateur", "MountedTroll"]


def shop_scene():
    """The daily shop's layout with the skirmish shop, its rules text and the series budget note, and no
    panel of the computer's army."""
    scene = json.loads((DATA / "scenes" / "Dailyrun_Boutique.json").read_text())
    camera = scene["objects"][0]
    daily = next(c for c in camera["components"] if c["type"] == "Dailyrun_GestionBoutique")
    keep = ["Budget", "TemplateBoutonUnit", "ParentUnitesAchetables", "ParentUnitesAchetees", "TextBudget",
            "BoutonGo", "BoutonMachines", "BoutonUnites", "MaScollBarAchetables", "SonOr", "MonUIUnitInfoTooltip",
            "FondUnitInfoTooltip"]
    fields = {k: daily["fields"][k] for k in keep}
    fields["Unites_Uniques"] = ["Units/" + u for u in UNIQUE]
    fields.update({k: ["Units/" + u for u in v] for k, v in SHOP_LISTS.items()})
    fields["TextInfos"] = "Canvas/Infos/Texte"
    fields["TextBudgetSerie"] = "Canvas/Budget/Serie"
    daily["type"], daily["fields"] = "GestionBoutique", fields
    canvas = scene["objects"][1]
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "ArmeeEnnemie"]

    def rename(o):
        for c in o.get("components", []):
            for call_ in c.get("fields", {}).get("onClick", []):
                if call_.get("component") == "Dailyrun_GestionBoutique":
                    call_["component"] = "GestionBoutique"
        for c in o.get("children", []):
            rename(c)
    rename(canvas)
    budget = next(c for c in canvas["children"] if c["name"] == "Budget")
    budget.setdefault("children", []).append(label("Serie", (0, -50), (220, 26), font=15, colour="#C0C8D8"))
    # The chosen settings: a faint battlefield behind, the icons and the player's race in the free top strip,
    # the series' marks between the machine and cancel buttons.
    fond = next(i for i, c in enumerate(canvas["children"]) if c["name"] == "Fond")
    canvas["children"].insert(fond + 1, decor(icons_at=(12, 352), race=((330, 352), (48, 48), 1),
                                              biome=((0, 0), (1280, 800), 0.08), series_at=(-135, -335)))
    canvas["children"].append({"name": "Infos", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-20, -90], "sizeDelta": [600, 200],
                                             "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1]}},
        {"type": "Image", "fields": {"color": "#2A303C", "raycastTarget": False}}],
        "children": [label("Texte", (0, 0), (560, 180), font=16, colour="#E0E0E0", align=0)]})
    return scene


def icon(name, pos, sprite, colour="#FFFFFF", slot=None, text=""):
    """One value's icon, switched off until the screen finds that value chosen."""
    obj = image(name, pos, (44, 44), sprite, colour, hit=False)
    obj["active"] = False
    if slot is not None or text:
        obj["children"] = [label("Texte", (0, -30), (96, 22), slot=slot, text=text, font=13, colour="#E0E0E0")]
    return obj


# The icons by setting: the SupportModes list, the values' pictures (with their text slot or text).
ICONS = [
    ("Icones_Diff", "Difficulte", [("Gen/Triangle/60B060", 1120), ("Gen/Triangle/E0C040", 1121),
                                   ("Gen/Triangle/D05040", 1122)]),
    ("Icones_Vis", "Visibilite", [(v, None) for v in VISIBILITY]),
    ("Icones_Race", "Ennemi", [(RACES[0], 1219), (RACES[1], 1220)]),
    ("Icones_Lvl", "Niveau", [("Gen/ArrowUp/8FA0C8", "I"), ("Gen/ArrowUp/C8D4F0", "II")]),
    ("Icones_Budget", "Budget", [("Gen/Star/F0C040", 1123), ("Gen/Star/F0C040", 1124), ("Gen/Star/F0C040", 1125)]),
]


def decor(icons_at, race=None, biome=None, series_at=None, tint_bar=(0, 396, 1280, 8), tints=()):
    """The chosen settings on a skirmish screen: the "Decor" object (first after the background) with
    `SupportModes`, the mode's tint, one icon per setting, the battlefield and race pictures, and the marks of
    a series. race and biome: (position, size, alpha); tints: more images of the scene to tint."""
    base = "Canvas/Decor"
    fields = {"ListeCouleurModes": MODE_COLOURS, "CouleurBataillesMultiples": SERIES_COLOURS,
              "ListeColorisables": [base + "/Bandeau"] + list(tints)}
    children = []
    if biome:
        pos, size, alpha = biome
        children.append(image("FondBiome", pos, size, BIOMES[0], [1, 1, 1, alpha], hit=False))
        fields["BiomeBackground"], fields["BiomesBackground"] = base + "/FondBiome", BIOMES
    x, y, w, h = tint_bar
    children.append(image("Bandeau", (x, y), (w, h), "Gen/Square/FFFFFF", MODE_COLOURS[0], hit=False))
    if race:
        pos, size, alpha = race
        children.append(image("Race", pos, size, RACES[0], [1, 1, 1, alpha], hit=False))
        fields["RacePremierPlan"], fields["RacesPremierPlan"] = base + "/Race", RACES
    groups = []
    for k, (field, name, values) in enumerate(ICONS):
        icons = []
        for i, (sprite, face) in enumerate(values, start=1):
            slot, text = (face, "") if isinstance(face, int) else (None, face or "")
            icons.append(icon(f"{name}_{i}", (0, 0), sprite, slot=slot, text=text))
        groups.append({"name": name, "components": [rect((k * 64, 0), (44, 44))], "children": icons})
        fields[field] = [f"{base}/Icones/{name}/{name}_{i}" for i in range(1, len(values) + 1)]
    children.append({"name": "Icones", "components": [rect(icons_at, (44, 44))], "children": groups})
    if series_at:
        panel = base + "/Serie"
        marks = []
        for n, xs in ((2, (-60, 60)), (3, (-100, 0, 100))):
            group = []
            for i in range(1, n):
                link = image(f"Filet_{i}", ((xs[i - 1] + xs[i]) / 2, 0), (abs(xs[i] - xs[i - 1]) - 40, 8),
                             "Gen/Square/FFFFFF", SERIES_COLOURS[0], hit=False)
                link["active"] = False
                group.append(link)
            for i, mx in enumerate(xs, start=1):
                mark = image(f"Bataille_{i}", (mx, 0), (40, 40), "Gen/Disc/FFFFFF", SERIES_COLOURS[0], hit=False)
                mark["active"] = False
                mark["children"] = [label("Numero", (0, 0), (40, 40), text=str(i), font=18, colour="#202020")]
                group.append(mark)
            marks.append({"name": f"Serie{n}", "components": [rect((0, 0), (320, 60))], "children": group})
            fields[f"Batailles_{n}b"] = [f"{panel}/Serie{n}/Bataille_{i}" for i in range(1, n + 1)]
            fields[f"Filets_{n}b"] = [f"{panel}/Serie{n}/Filet_{i}" for i in range(1, n)]
        children.append({"name": "Serie", "active": False, "components": [rect(series_at, (320, 60))],
                         "children": marks})
        fields["PanelBataillesMultiples"] = panel
    return {"name": "Decor", "components": [rect((0, 0), (1280, 800)), {"type": "SupportModes", "fields": fields}],
            "children": children}


def victory_scene():
    """The battle just won beside the best for its settings, the badge it unlocked, and the button on."""
    script = {"TexteBouton": "Canvas/Bouton_Continuer/Text", "TitreStatGauche": "Canvas/Stats/Gauche/Titre",
              "TitreStatDroite": "Canvas/Stats/Droite/Titre", "BadgeImage": "Canvas/PanneauBadge/Badge",
              "BadgeObject": "Canvas/PanneauBadge"}
    columns = []
    for side, x, title_slot in (("Gauche", -170, None), ("Droite", 170, 137)):
        prefix = "ChiffreStats" + side
        script[prefix] = f"Canvas/Stats/{side}/Chiffre"
        script["ChiffreBestStats" + side] = f"Canvas/Stats/{side}/Best"
        columns.append({"name": side, "components": [rect((x, 0), (300, 220))], "children": [
            label("Titre", (0, 80), (300, 40), slot=title_slot, font=24, colour="#F0C040"),
            label("Chiffre", (0, 20), (300, 60), text="0", font=44),
            label("TitreBest", (0, -40), (300, 30), slot=37, font=18, colour="#A0A8B8"),
            label("Best", (0, -75), (300, 40), text="-", font=28, colour="#D0D0D0")]})
    canvas = [
        image("Fond", (0, 0), (1280, 800), colour="#1E222A"),
        decor(icons_at=(-128, -250), race=((-490, -40), (220, 220), 0.9),
              biome=((0, 0), (1280, 800), 0.12), series_at=(0, 250), tint_bar=(0, 340, 1280, 90),
              tints=["Canvas/Cadre"]),
        image("Cadre", (0, -20), (720, 290), colour="#808080"),
        label("Titre", (0, 340), (600, 60), slot=33, font=36),
        {"name": "Stats", "components": [rect((0, -20), (700, 260)),
                                         {"type": "Image", "fields": {"color": "#252A34", "raycastTarget": False}}],
         "children": columns},
        {"name": "PanneauBadge", "active": False, "components": [rect((490, -40), (240, 260))], "children": [
            image("Fenetre", (0, 0), (240, 260), colour="#2C313C", hit=False),
            label("Titre", (0, 100), (220, 40), slot=1151, font=20, colour="#F0C040"),
            image("Badge", (0, -10), (140, 140), hit=False)]},
        button("Bouton_Continuer", (0, -330), (260, 56),
               [call("Victoire", "Victoire_Mode_Free", "OnContinuerButton")], "", colour="#F0C040"),
    ]
    return {"objects": [
        {"name": "Main Camera", "template": "UI/CameraSons"},
        {"name": "Victoire", "components": [{"type": "Victoire_Mode_Free", "fields": script}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 800]}}],
         "children": canvas},
    ]}


def loading_scene():
    return {"objects": [
        {"name": "Main Camera", "template": "UI/CameraSons"},
        {"name": "Chargement", "components": [{"type": "Chargement_Mode_Free"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 800]}}],
         "children": [image("Fond", (0, 0), (1280, 800), colour="#1E222A"),
                      decor(icons_at=(-128, -200), race=((0, 160), (200, 200), 0.9),
                            biome=((0, 0), (1280, 800), 0.25), series_at=(0, -300)),
                      label("Texte", (0, 0), (600, 80), slot=83, font=34)]},
    ]}


def main_menu():
    path = DATA / "scenes" / "MainMenu.json"
    scene = json.loads(path.read_text())
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")

    def has(o):
        return o.get("name") == "Button_ModeFree" or any(has(c) for c in o.get("children", []))
    if has(canvas):
        return
    entry = button("Button_ModeFree", (0, -60), (240, 64),
                   [call("Main Camera", "Support_Scenes", "LoadScene", "string", "Mode_Free_Parametres")], 1106)
    tutorial = next(i for i, c in enumerate(canvas["children"]) if c["name"] == "Button_Tutorial")
    canvas["children"].insert(tutorial + 1, entry)
    path.write_text(json.dumps(scene, indent=2) + "\n")


def write(name, scene):
    (DATA / "scenes" / (name + ".json")).write_text(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    write("Mode_Free_Parametres", settings_scene())
    write("Mode_Free_Chargement", loading_scene())
    write("Mode_Free_Boutique", shop_scene())
    write("Mode_Free_Victoire", victory_scene())
    main_menu()
