"""People of the maps: names, roles and the descriptions told about them.

A description is the role's sentence for the person's home and one of the
sayings below; persons of importance carry their own text (see regions/).
The French of every text here is in french/people.py."""
import names as nm
from french import people as fr
from world import Entity

# role: (German masculine, German feminine, English, [(German, English) ...], look)
# In the sentences {n} is the name, {t} the home; {er}, {sein} ... and {he},
# {his} ... are the pronouns.
ROLES = {
    "smith": ("Schmied", "Schmiedin", "Smith", [
        ("{n} führt die Schmiede von {t} und beschlägt Pferde ebenso gern, wie {er} Klingen schmiedet.",
         "{n} runs the smithy of {t} and shoes horses as gladly as {he} forges blades."),
        ("{n} schmiedet in {t} vom ersten Hahnenschrei bis in die Nacht, und der Hammer ist im ganzen Ort zu hören.",
         "{n} forges in {t} from first cockcrow well into the night, and the hammer can be heard all over the place."),
        ("{n} kauft Erz und Eisenbarren und zahlt für gutes Erz aus den Bergen einen fairen Preis.",
         "{n} buys ore and iron bars and pays a fair price for good ore from the mountains."),
    ], "leather apron, soot on the arms, a heavy hammer"),
    "hunter": ("Jäger", "Jägerin", "Hunter", [
        ("{n} jagt in den Wäldern um {t} und kauft Felle, Zähne und Krallen.",
         "{n} hunts in the woods around {t} and buys pelts, teeth and claws."),
        ("Kaum jemand kennt die Wildwechsel bei {t} so gut wie {n}.",
         "Hardly anyone knows the game trails near {t} as well as {n}."),
        ("{n} hat {sein} Lager am Rand von {t} und zieht meist vor Sonnenaufgang los.",
         "{n} keeps a camp at the edge of {t} and usually sets out before sunrise."),
    ], "green hood, a longbow over the shoulder, a quiver"),
    "trapper": ("Fallensteller", "Fallenstellerin", "Trapper", [
        ("{n} stellt in der Wildnis bei {t} Fallen für Füchse und Marder.",
         "{n} sets traps for foxes and martens in the wilds near {t}."),
    ], "fur cap, coils of wire and rope, a skinning knife"),
    "druid": ("Druide", "Druidin", "Druid", [
        ("{n} hütet die alten Steine bei {t} und spricht mit den Tieren des Waldes.",
         "{n} tends the old stones near {t} and speaks with the beasts of the forest."),
        ("{n} lehrt bei {t} die Sprache der Bäume, aber nur wenige haben die Geduld dafür.",
         "{n} teaches the language of the trees near {t}, but few have the patience for it."),
    ], "long white beard, a staff grown with ivy, a robe of undyed wool"),
    "alchemist": ("Alchemist", "Alchemistin", "Alchemist", [
        ("{n} braut in {t} Heiltränke und kauft jede Drachenwurzel, die man {ihm} bringt.",
         "{n} brews healing potions in {t} and buys every dragonroot brought to {him}."),
        ("{n} experimentiert in einem Keller in {t}, aus dem oft ein bunter, übel riechender Rauch steigt.",
         "{n} experiments in a cellar in {t} from which colourful, foul-smelling smoke often rises."),
        ("{n} sammelt Goblinbeeren und Kronstöckel und verkauft leere Flaschen.",
         "{n} collects goblinberries and king's sorrel and sells empty flasks."),
    ], "stained robe, round spectacles, a bubbling flask"),
    "firemage": ("Feuermagier", "Feuermagierin", "Fire mage", [
        ("{n} gehört dem Orden der Flamme an und bewacht das heilige Feuer in {t}.",
         "{n} belongs to the Order of the Flame and guards the sacred fire in {t}."),
        ("{n} wurde im Kloster der Flamme ausgebildet und dient jetzt in {t}.",
         "{n} was trained in the monastery of the flame and now serves in {t}."),
    ], "red robe with golden hem, a glowing staff"),
    "novice": ("Novize", "Novizin", "Novice", [
        ("{n} gehört zu den Novizen des Feuerordens und fegt in {t} noch die Hallen.",
         "{n} is one of the fire order's novices and still sweeps the halls in {t}."),
        ("{n} lernt in {t} die ersten Feuerzauber und verbrennt sich dabei oft die Finger.",
         "{n} is learning the first fire spells in {t} and often burns {his} fingers doing so."),
    ], "plain red novice robe, shaved head, a book under the arm"),
    "watermage": ("Wassermagier", "Wassermagierin", "Water mage", [
        ("{n} gehört zum Kreis des Wassers und sucht bei {t} nach alten Quellen.",
         "{n} belongs to the Circle of Water and searches for ancient springs near {t}."),
        ("{n} kann Wasser aus dem Sand rufen, sagen die Nomaden um {t}.",
         "{n} can call water from the sand, say the nomads around {t}."),
    ], "flowing blue robe, a shell amulet, a staff of driftwood"),
    "ranger": ("Waldläufer", "Waldläuferin", "Ranger", [
        ("{n} gehört zum Ring der Waldläufer und wacht über die Pfade bei {t}.",
         "{n} belongs to the Ring of Rangers and watches over the paths near {t}."),
        ("{n} bewegt sich im Unterholz bei {t} lautlos wie ein Schatten.",
         "{n} moves through the undergrowth near {t} as silently as a shadow."),
    ], "weathered green cloak, leaf brooch, a short bow"),
    "vessari": ("Assassine", "Assassinin", "Assassin", [
        ("{n} gehört zu den Vessari, der Bruderschaft der Klingen, und ist selten in {t} zu sehen.",
         "{n} belongs to the Vessari, the brotherhood of blades, and is rarely seen in {t}."),
        ("Niemand in {t} weiß, wovon {n} lebt; man munkelt von den Vessari.",
         "Nobody in {t} knows what {n} lives on; there are whispers of the Vessari."),
    ], "black hooded cloak, a curved dagger, a masked face"),
    "bandit": ("Bandit", "Banditin", "Bandit", [
        ("{n} lauert mit einer Bande Wegelagerer an der Straße bei {t}.",
         "{n} lies in wait with a band of highwaymen on the road near {t}."),
        ("{n} wird in {t} mit einem Kopfgeld von hundert Goldstücken gesucht.",
         "{n} is wanted in {t}, with a bounty of a hundred gold coins."),
        ("{n} verlangt von jedem Reisenden bei {t} einen Wegzoll.",
         "{n} demands a toll from every traveller near {t}."),
    ], "scarred face, patched leather armour, a notched sword"),
    "merchant": ("Händler", "Händlerin", "Merchant", [
        ("{n} handelt auf dem Markt von {t} mit allem, was Gewinn verspricht.",
         "{n} trades on the market of {t} in anything that promises profit."),
        ("{n} hat {sein} Geschäft in {t} vom Vater geerbt und führt es mit spitzer Feder.",
         "{n} inherited {his} business in {t} and keeps the books with a sharp quill."),
    ], "fine doublet, a money pouch, a pair of scales"),
    "grocer": ("Krämer", "Krämerin", "Grocer", [
        ("{n} verkauft in {t} Brot, Käse, Fackeln und Seile.",
         "{n} sells bread, cheese, torches and ropes in {t}."),
    ], "flour-dusted apron, a basket of goods"),
    "cloth": ("Tuchhändler", "Tuchhändlerin", "Cloth merchant", [
        ("{n} verkauft in {t} Stoffe, Umhänge und leichte Rüstungen aus Leder.",
         "{n} sells cloth, cloaks and light leather armour in {t}."),
    ], "colourful scarves, a measuring rod"),
    "arms": ("Waffenhändler", "Waffenhändlerin", "Arms dealer", [
        ("{n} bietet in {t} Schwerter, Äxte und Bogen an, sogar ein paar Erzwaffen.",
         "{n} offers swords, axes and bows in {t}, even a few ore weapons."),
    ], "chain shirt, a sword on the belt, a stern look"),
    "herbs": ("Kräuterhändler", "Kräuterhändlerin", "Herb seller", [
        ("{n} kauft und verkauft in {t} Kräuter, Pilze und Wurzeln.",
         "{n} buys and sells herbs, mushrooms and roots in {t}."),
    ], "bundles of dried herbs, a straw hat"),
    "furs": ("Pelzhändler", "Pelzhändlerin", "Fur trader", [
        ("{n} kauft in {t} Felle aller Art und zahlt für Bärenfelle am besten.",
         "{n} buys all kinds of pelts in {t} and pays best for bear skins."),
    ], "heavy fur coat, a bundle of pelts"),
    "fish": ("Fischhändler", "Fischhändlerin", "Fishmonger", [
        ("{n} verkauft in {t} den Fang des Tages und weiß allen Klatsch vom Hafen.",
         "{n} sells the catch of the day in {t} and knows all the gossip of the harbour."),
    ], "rubber apron, a string of fish"),
    "wine": ("Weinhändler", "Weinhändlerin", "Wine merchant", [
        ("{n} handelt in {t} mit Wein, Met und Kräuterschnaps.",
         "{n} deals in wine, mead and herb brandy in {t}."),
    ], "red nose, a velvet cap, a wine jug"),
    "spice": ("Gewürzhändler", "Gewürzhändlerin", "Spice merchant", [
        ("{n} verkauft in {t} Gewürze, Datteln und Salz aus den Salzpfannen.",
         "{n} sells spices, dates and salt from the salt pans in {t}."),
    ], "embroidered vest, sacks of spices"),
    "bowyer": ("Bogner", "Bognerin", "Bowyer", [
        ("{n} fertigt in {t} Bogen aus Eibenholz und verkauft Pfeile im Dutzend.",
         "{n} makes bows of yew in {t} and sells arrows by the dozen."),
    ], "a half-finished bow, wood shavings on the sleeves"),
    "tailor": ("Schneider", "Schneiderin", "Tailor", [
        ("{n} näht in {t} Kleider für Bürger und Umhänge für Reisende.",
         "{n} sews clothes for townsfolk and cloaks for travellers in {t}."),
    ], "measuring tape round the neck, a pincushion"),
    "tanner": ("Gerber", "Gerberin", "Tanner", [
        ("{n} gerbt in {t} Häute und verkauft Lederwaren, wenn der Gestank es erlaubt.",
         "{n} tans hides in {t} and sells leather goods when the stench allows."),
    ], "stained leather apron, rolled-up sleeves"),
    "baker": ("Bäcker", "Bäckerin", "Baker", [
        ("{n} backt in {t} das beste Brot weit und breit.",
         "{n} bakes the best bread for miles around in {t}."),
    ], "flour on the cheeks, a loaf of bread"),
    "innkeeper": ("Wirt", "Wirtin", "Innkeeper", [
        ("{n} führt die Schenke von {t}, in der sich abends Jäger und Händler treffen.",
         "{n} runs the tavern of {t}, where hunters and merchants meet in the evening."),
        ("{n} bietet in {t} ein Bett, einen Eintopf und jedes Gerücht der Gegend.",
         "{n} offers a bed, a stew and every rumour of the region in {t}."),
    ], "round belly, a tankard, a stained towel over the shoulder"),
    "farmer": ("Bauer", "Bäuerin", "Farmer", [
        ("{n} bestellt die Felder bei {t} und klagt über Wölfe und Steuern.",
         "{n} tills the fields near {t} and complains about wolves and taxes."),
        ("{n} hat einen Hof bei {t} und sucht immer helfende Hände zur Ernte.",
         "{n} has a farm near {t} and always needs helping hands at harvest."),
    ], "straw hat, a pitchfork, sunburnt face"),
    "fisher": ("Fischer", "Fischerin", "Fisher", [
        ("{n} fährt von {t} aus jeden Morgen mit dem Boot hinaus.",
         "{n} rows out from {t} every morning."),
    ], "knitted cap, a fishing net over the shoulder"),
    "woodcutter": ("Holzfäller", "Holzfällerin", "Woodcutter", [
        ("{n} fällt Bäume in den Wäldern um {t} und fürchtet nur die Bären.",
         "{n} fells trees in the woods around {t} and fears only the bears."),
    ], "broad shoulders, a checked shirt, an axe"),
    "miller": ("Müller", "Müllerin", "Miller", [
        ("{n} mahlt das Korn von {t} und sucht einen neuen Mühlstein.",
         "{n} grinds the grain of {t} and is looking for a new millstone."),
    ], "floury clothes, a sack of grain"),
    "guard": ("Wächter", "Wächterin", "Guard", [
        ("{n} bewacht das Tor von {t} und lässt nur ein, wer sich ausweisen kann.",
         "{n} guards the gate of {t} and admits only those who can show a pass."),
        ("{n} gehört zur Stadtwache von {t} und hält Ausschau nach Banditen.",
         "{n} serves in the town watch of {t} and keeps an eye out for bandits."),
    ], "steel helmet, a spear, a tabard with the town's colours"),
    "beggar": ("Bettler", "Bettlerin", "Beggar", [
        ("{n} sitzt am Brunnen von {t} und weiß mehr, als man glaubt.",
         "{n} sits by the well of {t} and knows more than one would think."),
    ], "ragged clothes, a wooden bowl, a cunning smile"),
    "shepherd": ("Hirte", "Hirtin", "Shepherd", [
        ("{n} hütet die Schafe auf den Weiden bei {t}.",
         "{n} tends the sheep on the pastures near {t}."),
    ], "crook, a woollen cloak, a sheepdog at the feet"),
    "ferryman": ("Fährmann", "Fährfrau", ("Ferryman", "Ferrywoman"), [
        ("{n} setzt bei {t} Reisende über den Fluss, für ein Kupferstück.",
         "{n} ferries travellers across the river near {t}, for a copper coin."),
    ], "wide-brimmed hat, a long pole"),
    "scribe": ("Schreiber", "Schreiberin", "Scribe", [
        ("{n} schreibt in {t} Briefe für alle, die es selbst nicht können.",
         "{n} writes letters in {t} for all who cannot do it themselves."),
    ], "ink-stained fingers, a quill behind the ear"),
    "priest": ("Priester", "Priesterin", ("Priest", "Priestess"), [
        ("{n} hält in {t} die Andachten und pflegt die Kranken.",
         "{n} holds the prayers in {t} and cares for the sick."),
    ], "white vestments, a holy symbol on a chain"),
    "healer": ("Heiler", "Heilerin", "Healer", [
        ("{n} heilt in {t} Wunden und Fieber, und fragt nicht, woher die Wunden stammen.",
         "{n} heals wounds and fevers in {t} and does not ask where the wounds came from."),
    ], "kind eyes, a satchel of bandages"),
    "mayor": ("Vogt", "Vögtin", "Reeve", [
        ("{n} verwaltet {t} im Namen des Königs und hat stets zu viele Sorgen und zu wenig Wachen.",
         "{n} is the reeve of {t} and always has too many worries and too few guards."),
    ], "chain of office, a fur collar, a worried frown"),
    "farmhand": ("Knecht", "Magd", ("Farmhand", "Maid"), [
        ("{n} arbeitet auf einem Hof bei {t} und träumt von Abenteuern.",
         "{n} works on a farm near {t} and dreams of adventure."),
    ], "patched shirt, a rake"),
    "carpenter": ("Zimmermann", "Zimmermeisterin", "Carpenter", [
        ("{n} baut in {t} Dachstühle, Wagenräder und, wenn es sein muss, Särge.",
         "{n} builds roofs, cart wheels and, if need be, coffins in {t}."),
    ], "leather tool belt, a saw"),
    "mason": ("Steinmetz", "Steinmetzin", "Stonemason", [
        ("{n} meißelt in {t} Grabsteine und repariert die Stadtmauer.",
         "{n} carves gravestones in {t} and mends the town wall."),
    ], "dusty clothes, a chisel and mallet"),
    "bard": ("Barde", "Bardin", "Bard", [
        ("{n} singt in den Schenken von {t} Lieder über die alten Kriege.",
         "{n} sings songs of the old wars in the taverns of {t}."),
    ], "feathered hat, a lute"),
    "captain": ("Hauptmann", "Hauptmann", "Captain", [
        ("{n} befehligt die Wache von {t} und sucht Freiwillige gegen die Orks.",
         "{n} commands the watch of {t} and seeks volunteers against the orcs."),
    ], "plate armour, a red plume on the helmet"),
    "fencer": ("Fechtmeister", "Fechtmeisterin", "Fencing master", [
        ("{n} unterrichtet in {t} den Umgang mit Schwert und Schild, gegen gutes Gold.",
         "{n} teaches the use of sword and shield in {t}, for good gold."),
    ], "padded doublet, a rapier, a scar across the cheek"),
    "scholar": ("Gelehrter", "Gelehrte", "Scholar", [
        ("{n} studiert in {t} alte Schriften und zahlt für jedes Buch aus den Ruinen.",
         "{n} studies old scripts in {t} and pays for every book from the ruins."),
    ], "thick spectacles, a pile of books"),
    "thief": ("Dieb", "Diebin", "Thief", [
        ("{n} kennt in {t} jedes Schloss und jeden Hinterhof.",
         "{n} knows every lock and every back yard in {t}."),
    ], "dark clothes, nimble fingers, a set of lockpicks"),
    "acrobat": ("Gaukler", "Gauklerin", "Juggler", [
        ("{n} zieht mit einer Gauklertruppe durchs Land und tritt gerade in {t} auf.",
         "{n} travels with a troupe of jugglers and is performing in {t} just now."),
    ], "motley costume, juggling balls"),
    "miner": ("Bergmann", "Bergarbeiterin", "Miner", [
        ("{n} schürft in den Stollen bei {t} nach Erz und Edelsteinen.",
         "{n} digs for ore and gems in the tunnels near {t}."),
    ], "dirty face, a pickaxe, a lamp on the helmet"),
    "whaler": ("Walfänger", "Walfängerin", "Whaler", [
        ("{n} fährt von {t} aus auf Walfang und kehrt nur im Winter heim.",
         "{n} sails from {t} to hunt whales and comes home only in winter."),
    ], "oilskin coat, a harpoon"),
    "runecarver": ("Runenschnitzer", "Runenschnitzerin", "Rune carver", [
        ("{n} schnitzt in {t} Runen in Holz und Stein, die vor Frost und Geistern schützen.",
         "{n} carves runes in wood and stone in {t} that guard against frost and spirits."),
    ], "bone amulets, a small carving knife"),
    "skald": ("Skalde", "Skaldin", "Skald", [
        ("{n} erzählt in der Halle von {t} die Sagas der Ahnen.",
         "{n} tells the sagas of the ancestors in the hall of {t}."),
    ], "braided beard, a harp"),
    "caravan": ("Karawanenführer", "Karawanenführerin", "Caravan master", [
        ("{n} führt Karawanen von {t} durch die Wüste und kennt jede Oase.",
         "{n} leads caravans from {t} through the desert and knows every oasis."),
    ], "indigo headscarf, a camel whip"),
    "water": ("Wasserverkäufer", "Wasserverkäuferin", "Water seller", [
        ("{n} verkauft in {t} Wasser aus einem Schlauch, das Becherchen zu einem Silberling.",
         "{n} sells water from a skin in {t}, a silver coin for a little cup."),
    ], "goatskin water bags, a brass cup"),
    "nomad": ("Nomade", "Nomadin", "Nomad", [
        ("{n} zieht mit {seinem} Stamm zwischen den Oasen um {t} umher.",
         "{n} roams with {his} tribe between the oases around {t}."),
        ("{n} hütet Kamele bei {t} und liest die Zukunft aus dem Sand.",
         "{n} herds camels near {t} and reads the future in the sand."),
    ], "sand-coloured robes, a face veil, a curved knife"),
    "digger": ("Grabräuber", "Grabräuberin", "Grave robber", [
        ("{n} gräbt bei {t} nach alten Gräbern und verkauft, was {er} findet.",
         "{n} digs for old graves near {t} and sells whatever {he} finds."),
    ], "dusty scarf over the mouth, a shovel"),
    "explorer": ("Forscher", "Forscherin", "Explorer", [
        ("{n} vermisst die Gänge von {t} und zeichnet jede Kammer in ein Buch.",
         "{n} surveys the passages of {t} and draws every chamber in a book."),
    ], "pith helmet, a map case, a lantern"),
    "pilgrim": ("Pilger", "Pilgerin", "Pilgrim", [
        ("{n} ist weit gereist, um in {t} zu beten.",
         "{n} has travelled far to pray in {t}."),
    ], "hooded travelling cloak, a walking staff, a pilgrim's shell"),
    "monk": ("Mönch", "Nonne", ("Monk", "Nun"), [
        ("{n} hat ein Gelübde abgelegt, {t} niemals zu verlassen.",
         "{n} has taken a vow never to leave {t}."),
    ], "brown habit, a rope belt, a rosary"),
}

SAYINGS = [
    ("{Er} spricht wenig, aber wer {sein} Vertrauen gewinnt, hat einen Freund fürs Leben.",
     "{He} says little, but whoever wins {his} trust has a friend for life."),
    ("Man sagt, {er} habe früher als Söldner im Süden gedient.",
     "They say {he} once served as a mercenary in the south."),
    ("{Er} schuldet halb {t} Geld und weicht jeder Frage danach aus.",
     "{He} owes money to half of {t} and dodges every question about it."),
    ("Für ein gutes Bier erzählt {er} gern von den alten Zeiten.",
     "For a good ale {he} gladly tells of the old days."),
    ("{Er} hat Angst vor Spinnen, was {er} niemals zugeben würde.",
     "{He} is afraid of spiders, which {he} would never admit."),
    ("Nachts sieht man {ihn} manchmal allein zum Wald hinausgehen.",
     "At night {he} is sometimes seen walking out to the forest alone."),
    ("{Er} sammelt alte Münzen und zahlt gut für seltene Stücke.",
     "{He} collects old coins and pays well for rare pieces."),
    ("{Sein} Bruder wurde von Orks verschleppt, seitdem hasst {er} sie bitterlich.",
     "{His} brother was carried off by orcs, and {he} has hated them bitterly ever since."),
    ("{Er} ist sehr abergläubisch und trägt stets ein Amulett gegen den bösen Blick.",
     "{He} is very superstitious and always wears an amulet against the evil eye."),
    ("Wer {ihm} hilft, bekommt einen Rabatt, den {er} sonst niemandem gewährt.",
     "Whoever helps {him} gets a discount {he} grants no one else."),
    ("{Er} ist erst vor einem Jahr hierhergezogen und kennt noch kaum jemanden.",
     "{He} moved here only a year ago and hardly knows anyone yet."),
    ("{Er} träumt davon, eines Tages die Hauptstadt zu sehen.",
     "{He} dreams of seeing the capital one day."),
    ("{Er} hält nichts von Magiern und sagt das auch laut.",
     "{He} thinks nothing of mages and says so loudly."),
    ("Am Morgen ist {er} mürrisch, am Abend umso geselliger.",
     "In the morning {he} is grumpy, in the evening all the more sociable."),
    ("{Er} hat ein gutes Gedächtnis für Gesichter, also benimm dich.",
     "{He} has a good memory for faces, so behave yourself."),
    ("Seit dem letzten Winter hustet {er} und sucht ein Heilmittel.",
     "Since last winter {he} has had a cough and is looking for a cure."),
    ("{Er} wettet gern und verliert fast immer.",
     "{He} likes to bet and nearly always loses."),
    ("{Er} erzählt jedem, {er} habe einmal einen Drachen gesehen.",
     "{He} tells everyone that {he} once saw a dragon."),
    ("{Er} spricht drei Sprachen, aber keine davon fehlerfrei.",
     "{He} speaks three languages, none of them without mistakes."),
    ("{Er} misstraut Fremden, taut aber bei einem Geschenk schnell auf.",
     "{He} distrusts strangers but warms up quickly at a gift."),
    ("{Er} weiß, wo die Banditen der Gegend ihr Lager haben, sagt es aber nicht umsonst.",
     "{He} knows where the bandits of the region camp, but won't say so for nothing."),
    ("{Er} hat ein Bein im Krieg verloren und geht mit einem Stock.",
     "{He} lost a leg in the war and walks with a stick."),
    ("Von {ihm} stammt das Sprichwort: Ein voller Magen kämpft besser.",
     "The saying 'a full stomach fights better' comes from {him}."),
    ("{Er} sucht seit Jahren einen verschollenen Freund.",
     "{He} has been searching for a lost friend for years."),
]

QUESTS = [
    ("{Er} sucht jemanden, der {sein} entlaufenes Schaf aus dem Wald zurückholt.",
     "{He} is looking for someone to fetch {his} runaway sheep back from the forest."),
    ("{Er} bittet um Hilfe: Ein Wolfsrudel reißt {seine} Ziegen.",
     "{He} asks for help: a wolf pack is killing {his} goats."),
    ("{Er} hat einen Brief, der dringend in die nächste Stadt muss.",
     "{He} has a letter that must urgently reach the next town."),
    ("{Er} vermisst {seinen} Ehering und glaubt, eine Elster habe ihn gestohlen.",
     "{He} misses {his} wedding ring and believes a magpie stole it."),
    ("{Er} braucht zehn Drachenwurzeln für einen Heiltrank.",
     "{He} needs ten dragonroots for a healing potion."),
    ("{Er} will wissen, was in der verlassenen Höhle vor sich geht.",
     "{He} wants to know what is going on in the abandoned cave."),
    ("{Er} zahlt gut für den Kopf des Banditenführers.",
     "{He} pays well for the head of the bandit leader."),
    ("{Sein} Sohn ist zu den Rebellen gegangen, und {er} will ihn zurückholen.",
     "{His} son has joined the rebels, and {he} wants to bring him back."),
    ("{Er} sucht eine verlorene Truhe mit Familienerbstücken.",
     "{He} is searching for a lost chest of family heirlooms."),
    ("{Er} braucht Geleitschutz für eine Reise über die Berge.",
     "{He} needs an escort for a journey across the mountains."),
    ("{Er} möchte, dass jemand ein altes Amulett aus den Ruinen holt.",
     "{He} wants someone to fetch an old amulet from the ruins."),
    ("{Er} sucht einen Käufer für eine Schatzkarte, von der {er} selbst nichts versteht.",
     "{He} is looking for a buyer for a treasure map {he} does not understand."),
    ("{Er} will einen Streit mit dem Nachbarn schlichten lassen, ohne Blutvergießen.",
     "{He} wants a quarrel with the neighbour settled without bloodshed."),
    ("{Er} braucht jemanden, der eine Lieferung Erz sicher zur Schmiede bringt.",
     "{He} needs someone to bring a load of ore safely to the smithy."),
    ("{Er} hat einen Geist in {seinem} Keller und sucht einen mutigen Helfer.",
     "{He} has a ghost in {his} cellar and is looking for a brave helper."),
    ("{Er} sucht Zutaten für ein Festmahl: Wildbret, Beeren und ein Fass Met.",
     "{He} is looking for ingredients for a feast: venison, berries and a barrel of mead."),
]

PRONOUNS = {
    False: {"er": "er", "Er": "Er", "sein": "sein", "Sein": "Sein", "seine": "seine", "seinen": "seinen",
            "seinem": "seinem", "seiner": "seiner", "ihn": "ihn", "ihm": "ihm",
            "he": "he", "He": "He", "his": "his", "His": "His", "him": "him"},
    True: {"er": "sie", "Er": "Sie", "sein": "ihr", "Sein": "Ihr", "seine": "ihre", "seinen": "ihren",
           "seinem": "ihrem", "seiner": "ihrer", "ihn": "sie", "ihm": "ihr",
           "he": "she", "He": "She", "his": "her", "His": "Her", "him": "her"},
}

AGES = ["young", "middle-aged", "old", "grey-haired", "weathered"]
HAIR = {False: ["red hair", "short fair hair", "a bald head", "grey stubble", "curly brown hair", "a bushy beard",
               "sharp features", "a drooping moustache"],
        True: ["red hair", "black braids", "short fair hair", "curly brown hair", "a long plait", "sharp features",
               "freckles", "a headscarf"]}
DRESS = {"halvenor": "linen tunic", "kelstrand": "fur-trimmed coat", "durashi": "desert robe and headscarf",
         "ulmarak": "dusty travelling clothes", "ancestors": "dusty travelling clothes"}


def fill(text, n, t, female):
    return text.format(n=n, t=t, **PRONOUNS[female])


class People:
    """Makes the persons of one region: each with a name not used before, a
    description from its role and a saying, and now and then a portrait."""

    def __init__(self, registry, region, male, female, rng, used, pic_every=3):
        self.reg = registry
        self.region = region
        self.male = [n for n in male if n not in nm.RESERVED]
        self.female = [n for n in female if n not in nm.RESERVED]
        self.rng = rng
        self.used = used  # names taken by any region
        self.count = 0
        self.pic_every = pic_every

    def first(self, female):
        pool = self.female if female else self.male
        # Each name once while the pool lasts, then again with other titles.
        free = [n for n in pool if n not in self.used] or pool
        name = free[self.rng.randrange(len(free))]
        self.used.add(name)
        return name

    def name(self, role, female, style):
        """The German, English and French names of a new person."""
        first = self.first(female)
        de_m, de_f, en = ROLES[role][:3]
        if isinstance(en, tuple):
            en = en[1] if female else en[0]
        if style == "role":
            # French puts the trade after the name: "Jorin le forgeron"
            return f"{de_f if female else de_m} {first}", f"{en} {first}", f"{first} {fr.title(role, female)}"
        if style == "epithet":
            index = self.rng.randrange(100)
            de, en_ep = nm.epithet(index, female)
            return f"{first} {de}", f"{first} {en_ep}", f"{first} {fr.epithet(index, female)}"
        if self.region == "kelstrand":
            i = self.rng.randrange(len(nm.KELSTRAND_SURNAME))
            return (f"{first} {nm.KELSTRAND_SURNAME[i]}", f"{first} {nm.KELSTRAND_SURNAME_EN[i]}",
                    f"{first} {fr.KELSTRAND_SURNAME[i]}")
        if self.region == "durashi":
            s = nm.DURASHI_SURNAME[self.rng.randrange(len(nm.DURASHI_SURNAME))]
            if female:
                s = s.replace("ibn ", "bint ")
            else:
                s = s.replace("bint ", "ibn ")
            return f"{first} {s}", f"{first} {s}", f"{first} {s}"
        s = nm.SURNAME_A[self.rng.randrange(len(nm.SURNAME_A))] + nm.SURNAME_B[self.rng.randrange(len(nm.SURNAME_B))]
        return f"{first} {s}", f"{first} {s}", f"{first} {s}"

    def make(self, role, home, female=None, style=None, extra=None, quest=False, pic=None, sentences=None):
        """A new person. extra: (German, English, French) appended on a new
        line; sentences: (German, English, French) to use instead of the
        role's."""
        if female is None:
            female = self.rng.random() < 0.4
        if style is None:
            style = self.rng.choices(["role", "surname", "epithet"], [5, 3, 2])[0]
        for _ in range(50):
            key, en_name, fr_name = self.name(role, female, style)
            if key not in self.reg.entities:
                break
        own = sentences is not None
        sentences = sentences or ROLES[role][3]
        i = self.rng.randrange(len(sentences))
        s = sentences[i]
        s_fr = s[2] if own else fr.ROLES[role][1][i]
        pool, pool_fr = (QUESTS, fr.QUESTS) if quest else (SAYINGS, fr.SAYINGS)
        j = self.rng.randrange(len(pool))
        say = pool[j]
        de = fill(s[0], key, home, female) + " " + fill(say[0], key, home, female)
        en = fill(s[1], en_name, home, female) + " " + fill(say[1], en_name, home, female)
        fr_desc = fr.fill(s_fr, fr_name, home, female) + " " + fr.fill(pool_fr[j], fr_name, home, female)
        if extra:
            de += "\\n" + extra[0]
            en += "\\n" + extra[1]
            fr_desc += "\\n" + extra[2]
        self.count += 1
        file = look = None
        if pic is True or (pic is None and self.count % self.pic_every == 0):
            file = self.picture_file(key)
            title = ROLES[role][2] if isinstance(ROLES[role][2], str) else ROLES[role][2][female]
            look = (f"{self.rng.choice(AGES)} {'woman' if female else 'man'}, {title.lower()}, "
                    f"{self.rng.choice(HAIR[female])}, {DRESS[self.region]}, {ROLES[role][4]}")
        e = Entity(key, en_name, de, en, pic=file, look=look, pic_kind=role, fr=fr_name, fr_desc=fr_desc)
        self.reg.add(e)
        return key

    def picture_file(self, key):
        base = key.lower()
        for a, b in ((" ", "_"), ("-", "_"), ("ä", "ae"), ("ö", "oe"), ("ü", "ue")):
            base = base.replace(a, b)
        base = (base
                .replace("ß", "ss").replace("ø", "oe").replace("å", "aa"))
        # Some pictures lie in subfolders, written as Windows writes paths.
        folder = {"halvenor": "personen\\", "kelstrand": "kelstrand\\personen\\", "durashi": "durashi\\",
                  "ulmarak": "", "ancestors": ""}[self.region]
        return f"{folder}{base}.jpg"


# The French lists follow the German ones line by line.
assert ROLES.keys() == fr.ROLES.keys()
assert all(len(ROLES[r][3]) == len(fr.ROLES[r][1]) for r in ROLES)
assert len(SAYINGS) == len(fr.SAYINGS) and len(QUESTS) == len(fr.QUESTS)
assert len(nm.EPITHETS) == len(fr.EPITHETS) and len(nm.KELSTRAND_SURNAME) == len(fr.KELSTRAND_SURNAME)
