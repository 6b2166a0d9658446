"""French names and descriptions: the families found on several maps
(regions/shared.py)."""
NAMES = {
    "Teleportstein": "Pierre de téléportation",
    "Magiertruhe": "Coffre de mage",
    "Waffentruhe": "Coffre d'armes",
    "Goldtruhe": "Coffre d'or",
    "Tempelschlüssel Ul Marak": "Clé du temple d'Ul Marak",
    "Waffenbündel": "Ballot d'armes",
    "Korb": "Panier",
    "Mühlstein": "Meule",
    "Drachenwurzel": "Racine de dragon",
    "Goblinbeerenstrauch": "Buisson de baies de gobelin",
    "Kronstöckel": "Oseille royale",
    "Heiltrank": "Potion de soin",
    "Manatrank": "Potion de mana",
    "Goldbeutel": "Bourse d'or",
    "Dietrich": "Crochet de serrurier",
    "Feuerkelch": "Calice de feu",
}

TEXTS = {
    "Teleportstein": "Une pierre haute comme un homme, couverte de runes lumineuses des Ormeth. Qui possède la "
                     "pierre runique correspondante voyage avec elle en un instant jusqu'à une autre pierre.",
    "Magiertruhe": "Un coffre scellé par des runes. Il renferme des parchemins de sorts, des potions ou des "
                   "pierres runiques.",
    "Waffentruhe": "Un coffre cerclé de fer, plein d'armes, le plus souvent de bonne qualité.",
    "Goldtruhe": "Un coffre aux ferrures dorées. Il renferme quelque chose de tout à fait particulier.",
    "Tempelschlüssel Ul Marak": "Une clé de bronze frappée du signe du soleil. Ces clés ouvrent les portes du "
                                "temple d'Ul Marak.",
    "Waffenbündel": "Un ballot d'épées et de lances ficelé dans de la toile, perdu par les orques sur le chemin "
                    "de leurs camps.",
    "Korb": "Un panier d'osier tressé, souvent garni de pommes, de champignons ou d'un peu de pain.",
    "Mühlstein": "Une meule ronde. Les meuniers paient bien chaque meule qu'on leur apporte.",
    "Drachenwurzel": "Une racine rouge et noueuse qui ne pousse qu'à l'ombre. Les alchimistes en ont besoin "
                     "pour leurs potions de soin.\\nRécolte : en automne.",
    "Goblinbeerenstrauch": "Un buisson aux baies vertes dont les gobelins raffolent. Crues, elles rendent agile ; "
                           "cuites, elles sont un poison.",
    "Kronstöckel": "Une herbe rare à la fleur en forme de couronne. Elle fortifie l'esprit pour toujours.",
    "Heiltrank": "Une petite potion rouge qui referme les blessures.",
    "Manatrank": "Une potion bleue qui rend la force magique.",
    "Goldbeutel": "Une bourse de cuir contenant quelques dizaines de pièces d'or.",
    "Dietrich": "Un fil de fer recourbé avec lequel des doigts habiles ouvrent les serrures simples.",
    "Feuerkelch": "L'un des calices de feu sacrés de l'ordre de la Flamme. Quand tous les calices seront "
                  "allumés, le feu du premier roi reviendra, dit-on.",
}
