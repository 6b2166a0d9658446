"""Things found on more than one map: numbered families and the fire
chalices, described once. Their French is in french/shared.py."""
import french

FAMILIES = [
    ("Teleportstein", "Teleporter stone",
     "Ein mannshoher Stein mit leuchtenden Runen der Ormeth. Wer den passenden Runenstein besitzt, reist mit "
     "ihm in einem Augenblick zu einem anderen Stein.",
     "A man-high stone with glowing runes of the Ormeth. Whoever holds the matching rune stone travels with it "
     "to another stone in an instant.", "objekte\\teleportstein.jpg", "tall standing stone with glowing blue runes",
     "object"),
    ("Magiertruhe", "Mage chest", "Eine mit Runen verschlossene Truhe. Sie enthält Spruchrollen, Tränke oder "
     "Runensteine.", "A chest sealed with runes. It holds spell scrolls, potions or rune stones.",
     "objekte\\magiertruhe.jpg", "wooden chest with glowing rune lock", "object"),
    ("Waffentruhe", "Weapon chest", "Eine eisenbeschlagene Truhe mit Waffen, meist von guter Qualität.",
     "An iron-bound chest of weapons, mostly of good quality.", "objekte\\waffentruhe.jpg",
     "iron-bound chest, sword hilt sticking out", "object"),
    ("Goldtruhe", "Gold chest", "Eine Truhe mit goldenen Beschlägen. In ihr liegt etwas ganz Besonderes.",
     "A chest with golden fittings. Something very special lies inside.", "objekte\\goldtruhe.jpg",
     "chest with golden fittings, ornate lock", "object"),
    ("Tempelschlüssel Ul Marak", "Ul Marak temple key", "Ein bronzener Schlüssel mit dem Zeichen der Sonne. Die "
     "Schlüssel öffnen die Tore des Tempels von Ul Marak.", "A bronze key with the sign of the sun. The keys open "
     "the gates of the temple of Ul Marak.", "objekte\\tempelschluessel.jpg", "large bronze key with a sun emblem",
     "object"),
    ("Waffenbündel", "Bundle of weapons", "Ein in Leinen geschnürtes Bündel Schwerter und Speere, das den Orks "
     "auf dem Weg zu ihren Lagern verloren ging.", "A bundle of swords and spears tied up in linen, lost by the "
     "orcs on the way to their camps.", None, None, None),
    ("Korb", "Basket", "Ein geflochtener Korb, oft mit Äpfeln, Pilzen oder etwas Brot darin.",
     "A woven basket, often with apples, mushrooms or some bread in it.", None, None, None),
    ("Mühlstein", "Millstone", "Ein runder Mühlstein. Die Müller zahlen gut für jeden, den man ihnen bringt.",
     "A round millstone. The millers pay well for each one brought to them.", None, None, None),
    ("Drachenwurzel", "Dragonroot", "Eine knorrige rote Wurzel, die nur an schattigen Plätzen wächst. "
     "Alchemisten brauchen sie für Heiltränke.\\nErntezeit: Herbst.", "A gnarled red root that grows only in "
     "shady places. Alchemists need it for healing potions.\\nHarvest time: autumn.",
     "pflanzen\\drachenwurzel.jpg", "gnarled red root with small dark leaves", "plant"),
    ("Goblinbeerenstrauch", "Goblinberry bush", "Ein Strauch mit grünen Beeren, die Goblins lieben. Roh machen "
     "sie flink, gekocht sind sie ein Gift.", "A bush with green berries that goblins love. Raw they make you "
     "nimble; cooked they are a poison.", "pflanzen\\goblinbeere.jpg", "thorny bush with bright green berries",
     "plant"),
    ("Kronstöckel", "King's sorrel", "Ein seltenes Kraut mit einer kronenförmigen Blüte. Es stärkt den Geist "
     "dauerhaft.", "A rare herb with a crown-shaped flower. It strengthens the mind for good.",
     "pflanzen\\kronstoeckel.jpg", "herb with a golden crown-shaped flower", "plant"),
    ("Heiltrank", "Healing potion", "Ein kleiner roter Trank, der Wunden schließt.",
     "A small red potion that closes wounds.", None, None, None),
    ("Manatrank", "Mana potion", "Ein blauer Trank, der die magische Kraft erneuert.",
     "A blue potion that restores magical power.", None, None, None),
    ("Goldbeutel", "Pouch of gold", "Ein Lederbeutel mit ein paar Dutzend Goldmünzen.",
     "A leather pouch holding a few dozen gold coins.", None, None, None),
    ("Dietrich", "Lockpick", "Ein gebogener Draht, mit dem geschickte Finger einfache Schlösser öffnen.",
     "A bent wire with which nimble fingers open simple locks.", None, None, None),
]


def define(reg):
    for key, en, de, en_d, pic, look, kind in FAMILIES:
        if key not in reg.families:
            reg.family(key, en, de, en_d, pic=pic, look=look, pic_kind=kind, fr=french.name(key),
                       fr_desc=french.text(key))
    if "Feuerkelch" not in reg.families:
        reg.family("Feuerkelch", "Fire chalice",
                   "Einer der heiligen Feuerkelche des Ordens der Flamme. Werden alle Kelche entzündet, soll das "
                   "Feuer des ersten Königs zurückkehren.", "One of the sacred fire chalices of the Order of the "
                   "Flame. When all the chalices are lit, the fire of the first king is said to return.",
                   fr=french.name("Feuerkelch"), fr_desc=french.text("Feuerkelch"))
