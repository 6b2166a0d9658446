"""The French of the generated persons: titles, the role sentences, the
sayings and the quests, each list in the order of its German and English
original in people.py (the generator checks that the lengths agree).

In the sentences {n} is the name, {t} the home, {de_t} "de" with the home
("de Varnholm", "d'Eisenfurt"); {il}, {Il}, {le} are the pronouns and {e}
the feminine ending."""

# role: ((title of a man, title of a woman), [sentences])
ROLES = {
    "smith": (("le forgeron", "la forgeronne"), [
        "{n} tient la forge {de_t} et ferre les chevaux aussi volontiers qu'{il} forge des lames.",
        "{n} forge à {t} du premier chant du coq jusque tard dans la nuit, et son marteau résonne dans toutes "
        "les rues.",
        "{n} achète du minerai et des barres de fer, et paie un juste prix pour le bon minerai des montagnes.",
    ]),
    "hunter": (("le chasseur", "la chasseuse"), [
        "{n} chasse dans les bois autour {de_t} et achète peaux, dents et griffes.",
        "{n} connaît les passages du gibier près {de_t} mieux que presque personne.",
        "{n} a son campement aux abords {de_t} et part le plus souvent avant le lever du soleil.",
    ]),
    "trapper": (("le trappeur", "la trappeuse"), [
        "{n} pose des pièges à renards et à martres dans les terres sauvages près {de_t}.",
    ]),
    "druid": (("le druide", "la druidesse"), [
        "{n} veille sur les pierres anciennes près {de_t} et parle avec les bêtes de la forêt.",
        "{n} enseigne près {de_t} la langue des arbres, mais rares sont ceux qui ont la patience de l'apprendre.",
    ]),
    "alchemist": (("l'alchimiste", "l'alchimiste"), [
        "{n} prépare des potions de soin à {t} et achète toutes les racines de dragon qu'on lui apporte.",
        "{n} fait des expériences dans une cave {de_t}, d'où s'élève souvent une fumée colorée et nauséabonde.",
        "{n} récolte des baies de gobelin et de l'oseille royale, et vend des fioles vides.",
    ]),
    "firemage": (("le mage du feu", "la mage du feu"), [
        "{n} appartient à l'ordre de la Flamme et garde le feu sacré à {t}.",
        "{n} a été formé{e} au monastère de la Flamme et sert aujourd'hui à {t}.",
    ]),
    "novice": (("le novice", "la novice"), [
        "{n} compte parmi les novices de l'ordre du feu et balaie encore les salles à {t}.",
        "{n} apprend à {t} ses premiers sorts de feu et s'y brûle souvent les doigts.",
    ]),
    "watermage": (("le mage de l'eau", "la mage de l'eau"), [
        "{n} appartient au Cercle de l'eau et cherche d'anciennes sources près {de_t}.",
        "{n} sait faire jaillir l'eau du sable, disent les nomades des environs {de_t}.",
    ]),
    "ranger": (("le rôdeur", "la rôdeuse"), [
        "{n} appartient à l'Anneau des rôdeurs et veille sur les sentiers près {de_t}.",
        "{n} se glisse dans les sous-bois près {de_t} sans faire plus de bruit qu'une ombre.",
    ]),
    "vessari": (("l'assassin", "l'assassine"), [
        "{n} appartient aux Vessari, la confrérie des lames, et se montre rarement à {t}.",
        "Personne à {t} ne sait de quoi vit {n} ; on murmure le nom des Vessari.",
    ]),
    "bandit": (("le brigand", "la brigande"), [
        "{n} guette les voyageurs sur la route près {de_t} avec une bande de coupe-jarrets.",
        "{n} est recherché{e} à {t}, et sa tête est mise à prix pour cent pièces d'or.",
        "{n} exige un droit de passage de chaque voyageur près {de_t}.",
    ]),
    "merchant": (("le marchand", "la marchande"), [
        "{n} fait commerce au marché {de_t} de tout ce qui promet un bénéfice.",
        "{n} a hérité de son commerce à {t} et tient ses comptes d'une plume acérée.",
    ]),
    "grocer": (("l'épicier", "l'épicière"), [
        "{n} vend du pain, du fromage, des torches et des cordes à {t}.",
    ]),
    "cloth": (("le drapier", "la drapière"), [
        "{n} vend à {t} des étoffes, des capes et des armures de cuir légères.",
    ]),
    "arms": (("le marchand d'armes", "la marchande d'armes"), [
        "{n} propose à {t} des épées, des haches et des arcs, et même quelques armes de minerai.",
    ]),
    "herbs": (("l'herboriste", "l'herboriste"), [
        "{n} achète et vend à {t} des herbes, des champignons et des racines.",
    ]),
    "furs": (("le pelletier", "la pelletière"), [
        "{n} achète à {t} des peaux de toutes sortes et paie le mieux pour les peaux d'ours.",
    ]),
    "fish": (("le poissonnier", "la poissonnière"), [
        "{n} vend à {t} la pêche du jour et connaît tous les ragots du port.",
    ]),
    "wine": (("le marchand de vin", "la marchande de vin"), [
        "{n} fait commerce à {t} de vin, d'hydromel et d'eau-de-vie aux herbes.",
    ]),
    "spice": (("le marchand d'épices", "la marchande d'épices"), [
        "{n} vend à {t} des épices, des dattes et le sel des salines.",
    ]),
    "bowyer": (("le facteur d'arcs", "la factrice d'arcs"), [
        "{n} fabrique à {t} des arcs en bois d'if et vend des flèches à la douzaine.",
    ]),
    "tailor": (("le tailleur", "la couturière"), [
        "{n} coud à {t} des habits pour les bourgeois et des capes pour les voyageurs.",
    ]),
    "tanner": (("le tanneur", "la tanneuse"), [
        "{n} tanne des peaux à {t} et vend des articles de cuir quand la puanteur le permet.",
    ]),
    "baker": (("le boulanger", "la boulangère"), [
        "{n} cuit à {t} le meilleur pain à des lieues à la ronde.",
    ]),
    "innkeeper": (("l'aubergiste", "l'aubergiste"), [
        "{n} tient la taverne {de_t}, où chasseurs et marchands se retrouvent le soir.",
        "{n} offre à {t} un lit, un ragoût et toutes les rumeurs de la région.",
    ]),
    "farmer": (("le paysan", "la paysanne"), [
        "{n} cultive les champs près {de_t} et se plaint des loups et des impôts.",
        "{n} a une ferme près {de_t} et cherche toujours des bras pour la moisson.",
    ]),
    "fisher": (("le pêcheur", "la pêcheuse"), [
        "Chaque matin, {n} quitte {t} en barque pour aller pêcher.",
    ]),
    "woodcutter": (("le bûcheron", "la bûcheronne"), [
        "{n} abat des arbres dans les bois autour {de_t} et ne craint que les ours.",
    ]),
    "miller": (("le meunier", "la meunière"), [
        "{n} moud le grain {de_t} et cherche une nouvelle meule.",
    ]),
    "guard": (("le garde", "la garde"), [
        "{n} garde la porte {de_t} et ne laisse entrer que ceux qui présentent un laissez-passer.",
        "{n} sert dans la garde {de_t} et guette les brigands.",
    ]),
    "beggar": (("le mendiant", "la mendiante"), [
        "{n} est assis{e} près du puits {de_t} et en sait plus qu'on ne le croirait.",
    ]),
    "shepherd": (("le berger", "la bergère"), [
        "{n} garde les moutons dans les pâturages près {de_t}.",
    ]),
    "ferryman": (("le passeur", "la passeuse"), [
        "{n} fait traverser la rivière aux voyageurs près {de_t}, pour une pièce de cuivre.",
    ]),
    "scribe": (("le scribe", "la scribe"), [
        "{n} écrit à {t} des lettres pour tous ceux qui ne savent pas le faire eux-mêmes.",
    ]),
    "priest": (("le prêtre", "la prêtresse"), [
        "{n} dit les prières à {t} et soigne les malades.",
    ]),
    "healer": (("le guérisseur", "la guérisseuse"), [
        "{n} soigne à {t} les blessures et les fièvres, sans demander d'où viennent les blessures.",
    ]),
    "mayor": (("le bailli", "la baillive"), [
        "{n} administre {t} au nom du roi et a toujours trop de soucis et trop peu de gardes.",
    ]),
    "farmhand": (("le valet de ferme", "la fille de ferme"), [
        "{n} travaille dans une ferme près {de_t} et rêve d'aventures.",
    ]),
    "carpenter": (("le charpentier", "la charpentière"), [
        "{n} construit à {t} des charpentes, des roues de charrette et, s'il le faut, des cercueils.",
    ]),
    "mason": (("le tailleur de pierre", "la tailleuse de pierre"), [
        "{n} taille à {t} des pierres tombales et répare le mur d'enceinte.",
    ]),
    "bard": (("le barde", "la barde"), [
        "{n} chante dans les tavernes {de_t} les chansons des anciennes guerres.",
    ]),
    "captain": (("le capitaine", "la capitaine"), [
        "{n} commande la garde {de_t} et cherche des volontaires contre les orques.",
    ]),
    "fencer": (("le maître d'armes", "la maîtresse d'armes"), [
        "{n} enseigne à {t} le maniement de l'épée et du bouclier, contre du bon or.",
    ]),
    "scholar": (("l'érudit", "l'érudite"), [
        "{n} étudie à {t} d'anciens écrits et paie pour chaque livre tiré des ruines.",
    ]),
    "thief": (("le voleur", "la voleuse"), [
        "{n} connaît chaque serrure et chaque arrière-cour {de_t}.",
    ]),
    "acrobat": (("le jongleur", "la jongleuse"), [
        "{n} parcourt le pays avec une troupe de jongleurs et se produit en ce moment à {t}.",
    ]),
    "miner": (("le mineur", "la mineuse"), [
        "{n} creuse les galeries près {de_t} à la recherche de minerai et de pierres précieuses.",
    ]),
    "whaler": (("le chasseur de baleines", "la chasseuse de baleines"), [
        "{n} part {de_t} chasser la baleine et ne rentre qu'en hiver.",
    ]),
    "runecarver": (("le graveur de runes", "la graveuse de runes"), [
        "{n} grave à {t} des runes dans le bois et la pierre, qui protègent du gel et des esprits.",
    ]),
    "skald": (("le scalde", "la scalde"), [
        "{n} raconte dans la halle {de_t} les sagas des ancêtres.",
    ]),
    "caravan": (("le caravanier", "la caravanière"), [
        "{n} mène les caravanes {de_t} à travers le désert et connaît chaque oasis.",
    ]),
    "water": (("le porteur d'eau", "la porteuse d'eau"), [
        "{n} vend à {t} l'eau de son outre, une pièce d'argent le petit gobelet.",
    ]),
    "nomad": (("le nomade", "la nomade"), [
        "{n} erre avec sa tribu entre les oasis des environs {de_t}.",
        "{n} garde des chameaux près {de_t} et lit l'avenir dans le sable.",
    ]),
    "digger": (("le pilleur de tombes", "la pilleuse de tombes"), [
        "{n} fouille les environs {de_t} à la recherche de tombes anciennes et vend tout ce qu'{il} trouve.",
    ]),
    "explorer": (("l'explorateur", "l'exploratrice"), [
        "{n} arpente les galeries {de_t} et dessine chaque salle dans un carnet.",
    ]),
    "pilgrim": (("le pèlerin", "la pèlerine"), [
        "{n} a fait un long voyage pour venir prier à {t}.",
    ]),
    "monk": (("le moine", "la nonne"), [
        "{n} a fait vœu de ne jamais quitter {t}.",
    ]),
}

SAYINGS = [
    "{Il} parle peu, mais qui gagne sa confiance a un ami pour la vie.",
    "On dit qu'{il} a servi autrefois comme mercenaire dans le sud.",
    "{Il} doit de l'argent à la moitié {de_t} et esquive toute question à ce sujet.",
    "Pour une bonne bière, {il} raconte volontiers le bon vieux temps.",
    "{Il} a peur des araignées, ce qu'{il} n'avouerait jamais.",
    "La nuit, on {le} voit parfois partir seul{e} vers la forêt.",
    "{Il} collectionne les pièces anciennes et paie bien les exemplaires rares.",
    "Son frère a été enlevé par des orques, et depuis {il} les hait amèrement.",
    "{Il} croit à tous les présages et porte toujours une amulette contre le mauvais œil.",
    "Qui l'aide obtient un rabais qu'{il} n'accorde à personne d'autre.",
    "{Il} ne s'est installé{e} ici qu'il y a un an et ne connaît encore presque personne.",
    "{Il} rêve de voir un jour la capitale.",
    "{Il} ne pense aucun bien des mages et le dit haut et fort.",
    "Le matin, {il} grogne ; le soir, {il} n'en est que plus sociable.",
    "{Il} a la mémoire des visages, alors tiens-toi bien.",
    "Depuis l'hiver dernier, {il} tousse et cherche un remède.",
    "{Il} aime parier et perd presque toujours.",
    "{Il} raconte à qui veut l'entendre qu'{il} a vu un dragon un jour.",
    "{Il} parle trois langues, toutes avec des fautes.",
    "{Il} se méfie des étrangers, mais se dégèle vite devant un cadeau.",
    "{Il} sait où campent les brigands de la région, mais ne le dira pas gratuitement.",
    "{Il} a perdu une jambe à la guerre et marche avec une canne.",
    "On lui doit le dicton : « Ventre plein se bat mieux. »",
    "{Il} cherche depuis des années un ami disparu.",
]

QUESTS = [
    "{Il} cherche quelqu'un pour ramener de la forêt son mouton échappé.",
    "{Il} demande de l'aide : une meute de loups égorge ses chèvres.",
    "{Il} a une lettre qui doit parvenir d'urgence à la ville voisine.",
    "{Il} a perdu son alliance et croit qu'une pie l'a volée.",
    "{Il} a besoin de dix racines de dragon pour une potion de soin.",
    "{Il} veut savoir ce qui se passe dans la grotte abandonnée.",
    "{Il} paie bien pour la tête du chef des brigands.",
    "Son fils a rejoint les rebelles, et {il} veut le ramener.",
    "{Il} cherche un coffre perdu, plein de souvenirs de famille.",
    "{Il} a besoin d'une escorte pour traverser les montagnes.",
    "{Il} voudrait que quelqu'un rapporte une vieille amulette des ruines.",
    "{Il} cherche un acheteur pour une carte au trésor à laquelle {il} ne comprend rien.",
    "{Il} voudrait qu'on règle sans effusion de sang sa querelle avec le voisin.",
    "{Il} a besoin de quelqu'un pour livrer sans encombre un chargement de minerai à la forge.",
    "{Il} a un fantôme dans sa cave et cherche une âme courageuse pour l'aider.",
    "{Il} cherche de quoi préparer un festin : du gibier, des baies et un tonneau d'hydromel.",
]

PRONOUNS = {
    False: {"il": "il", "Il": "Il", "le": "le", "e": ""},
    True: {"il": "elle", "Il": "Elle", "le": "la", "e": "e"},
}


def de(name):
    """"de" before a name, elided before a vowel: "de Varnholm", "d'Eisenfurt"."""
    return ("d'" if name[:1] in "AEIOUÄÖÜaeiou" else "de ") + name


def fill(text, n, t, female):
    return text.format(n=n, t=t, de_t=de(t), **PRONOUNS[female])


def title(role, female):
    return ROLES[role][0][1 if female else 0]


# The epithets of names.EPITHETS, in the same order: (of a man, of a woman).
EPITHETS = [
    ("le Boiteux", "la Boiteuse"),
    ("le Roux", "la Rousse"),
    ("le Paisible", "la Paisible"),
    ("le Vieux", "la Vieille"),
    ("le Sage", "la Sage"),
    ("le Grand", "la Grande"),
    ("le Barbu", "la Leste"),
    ("le Borgne", "la Borgne"),
    ("le Pieux", "la Pieuse"),
    ("le Taciturne", "la Taciturne"),
    ("le Vagabond", "la Vagabonde"),
    ("le Sombre", "la Sombre"),
    ("le Joyeux", "la Joyeuse"),
    ("le Chauve", "la Blonde"),
    ("le Jeune", "la Jeune"),
    ("l'Inquiet", "l'Inquiète"),
]

# The surnames of names.KELSTRAND_SURNAME, in the same order.
KELSTRAND_SURNAME = """Barbe-de-Glace Main-de-Givre Chasse-Baleine Fils-de-Tempête Loup-Gris Brise-Roc Vogue-Brume
Peau-d'Ours Œil-de-Neige Pierre-Corbeau Fils-du-Fjord Harponneur Sang-Froid Taille-Rune Chasse-Phoque
Mât-de-Chêne""".split()


def epithet(index, female):
    return EPITHETS[index % len(EPITHETS)][1 if female else 0]
