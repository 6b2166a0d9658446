"""Name pools of the three peoples of Sarnholt: first names by region and
gender, surnames and epithets with their English forms."""

HALVENOR_M = """Harlund Oskar Wendel Hagen Jorin Bertram Gerold Anselm Ulrich Konrad Lorenz Matthis
Roland Sigmar Volker Wigand Alrik Baldo Dietmar Eberhard Falko Gunther Helmar Ingo Jost Kuno Leopold
Meinhard Odo Quirin Rupert Severin Till Utz Veit Wolfram Armin Bodo Ekkehard Florian Gregor Hartwig
Ivo Lambert Markwart Notker Ortwin Reinhold Siegbert Tassilo Waltram Adalbert Benno Cordt Dankwart
Egbert Fridolin Gisbert Hubertus Isidor Kilian Lutz Magnus Norbert Otmar Pankraz Raimund Sebald
Theobald Ubald Vitus Wilhelm Zacharias Albin Berthold Clemens Detlef Emmerich Ferdinand Gottfried
Heribert Jodokus Konstantin Ludger Meinolf Oswin Rochus Sixtus Thiemo Urban Wunibald Aldo Bernward
Burkhard Dagobert Eckart Engelbert Friedhelm Gernot Giselher Guntram Hademar Hartmut Hildebrand Immo
Irmfried Jaromir Karolus Kasimir Kunibert Landolf Lothar Ludolf Manfred Markolf Nepomuk Odilo Ottokar
Poppo Radolf Reinmar Rüdiger Sigwart Sintram Swidbert Tankred Udo Ulfried Volkmar Walther Wendelin
Werinher Wigbert Wolfhart Bonifaz Cyprian Degenhart Eginhard Fredegar Gundolf Hagebert Irwin Kolman
Lienhard Meginhard Ruprecht Sebastian Theodor Valentin Wenzel""".split()

HALVENOR_F = """Ilsa Gerda Hedwig Mechthild Adelheid Berta Clara Dora Elsbeth Frieda Grete Hanna Irmgard
Jutta Kunigunde Lene Margit Notburga Ottilie Regina Sieglinde Trude Ulrike Walburga Agnes Brunhild
Liesel Marthe Rosa Wiebke Anni Vreni Kathrin Minna Swanhild Alheid Barbel Christa Dietlind Edda
Fenna Gisela Hilda Ida Josefa Karla Luitgard Mathilde Nele Odilia Petra Resi Senta Theda Ute
Walda Zita Amalie Benedikta Crescentia Elfriede Franziska Gundula Helene Imma Kreszenz Adele Anselma
Bertrada Cäcilie Dorothea Emma Erdmuthe Friedegund Genoveva Gertrud Hedda Hermine Irene Juliane Kriemhild
Leonore Lioba Margarete Mechtild Odette Ortrun Pauline Rosamunde Rotraut Sabine Sophie Thekla Uta
Veronika Waltraud Wilhelmine Adelgunde Burgunde Eleonore Gudula Hiltrud Isolde""".split()

KELSTRAND_M = """Ragnvald Eskil Thorvald Björn Gunnar Halvard Ingvar Knut Leif Sven Ulf Vidar Arne
Torsten Hjalmar Asmund Orm Styrbjörn Eirik Alvar Bjarni Dagfinn Einar Folke Geir Hakon Ivar Jarl
Ketil Njal Olaf Rolf Sigurd Toke Ulvar Vemund Yngve Audun Brage Egil Frode Gorm Hallstein Ingolf
Kolbein Magnar Oddvar Ravn Snorre Trond Vigleik Alf Arnbjörn Bård Dag Eyvind Finnur Gisli Grim
Gudmund Hallbjörn Harek Hauk Hrafn Ingjald Isleif Jostein Kåre Ketilbjörn Ljot Mord Ottar Ragnar Ref
Sæmund Skeggi Solmund Steinar Sverre Thorgeir Thorstein Tjodolf Torleif Tormod Ulfhedin Vebjörn Vermund
Ørnulf Asbjörn Bersi Dyre Fridleif Geirmund Hrolf""".split()

KELSTRAND_F = """Astrid Ingrid Solveig Ragna Thora Freydis Gudrun Hilde Liv Sigrid Runa Ylva Alva Dagny
Aslaug Bodil Eldrid Frøya Gunvor Helga Idun Jorunn Kari Magnhild Randi Siv Tove Unn Vigdis Åsa
Borghild Embla Gyda Hallveig Ingeborg Alfhild Arnlaug Bergljot Dis Eydis Gjertrud Gro Gudny Halldora
Herdis Hjørdis Inga Jofrid Kolfinna Lidveig Oddny Ragnfrid Rannveig Signy Sunniva Thordis Thorunn
Torhild Ulfhild Valgerd Ása Brynja Dagrun Estrid Frida Gunnhild Hallgerd Ingunn Jorid""".split()

DURASHI_M = """Hakim Salim Zahir Farid Kamal Nadir Rashid Tariq Yusuf Amir Jamal Idris Karim Malik
Qasim Selim Faruk Harun Omar Bashir Anwar Dawud Fadil Ghalib Hamza Ilyas Jabir Khalil Latif Munir
Nasir Rafiq Sabir Tahir Walid Yahya Zaid Adil Badr Faisal Hadi Imran Kadir Mansur Nabil Rami Suhail
Talal Usman Wasim Abbas Akram Asad Aziz Daniyal Ehsan Fahim Ghazi Habib Hisham Ismail Jafar Kazim
Luqman Mahir Marwan Murad Nizar Numan Osman Rauf Riyad Saad Shakir Taha Umar Wahid Yazid Zubair Burhan
Dhiya Fuad Hazim Ishaq Jalal""".split()

DURASHI_F = """Nashira Leyla Samira Zahra Amira Dalia Farah Jamila Layla Rana Soraya Yasmin Zainab
Malika Nura Aziza Basma Dunya Fadwa Ghada Hala Inaya Jannah Karima Lubna Maysa Nadia Rasha Salma
Thurayya Widad Yara Zubaida Abla Afaf Alia Asma Bushra Dina Duha Hadil Hanan Huda Iman Jumana Kawthar
Lamia Lina Mariam Muna Najwa Nawal Rabab Rima Sahar Sana Shadia Suha Taghrid Wafa Yusra Zaynab Ruqaya""".split()

# First names of the persons written by hand; the generated ones keep off them.
RESERVED = set("""Oskar Gerwin Tavrin Harlund Bodwin Aldemar Ortwin Gisela Reinhold Siegbert Hauke Lina Anselm
Grimbold Silja Corvin Krall Ragnhild Hallgrim Eskil Solveig Gunnar Thora Torvald Hedda Wolfram Ingmar Qadir
Nashira Amira Sabir Farid Leyla Malik Ivo Rashid Idris Harun Zainab Omar Yusuf Brunhild Konrad Azhur Ilse Tamim
Fenk Sura Brandt Nadir Ulfar Vala Ulfgar Sigrun Harald Olaf Astrid Bragi Thorkel Eirik Ragna Hervor""".split())

ORC = """Grashnak Urgoth Morbak Krazgul Throk Gorbash Mazrak Rukh Skarn Bruzag Drogg Narzul Ghorak
Varg Zurak Mokhtar Grumsh Uzkar Trogg Bolgrak Kragdush Murzag Snagrok Dushnak Gulzar Hragg Lurtz
Ogrim Ruzgul Shakra Thrugg Vrokk Yazgul Zogbar""".split()

# Surnames of Halvenor, built from a first and a second part.
SURNAME_A = """Eiben Kalten Stein Birken Eschen Linden Dorn Wolfs Mühl Brunn Haber Erlen Falken
Hasel Roggen Tannen Weiden Eichel Fichten Kranich Moos Ried Schlehen""".split()
SURNAME_B = "hain bach feld bruck hof berg au grund wald rode mann brink".split()

KELSTRAND_SURNAME = """Eisbart Frosthand Walfang Sturmsohn Grauwolf Felsenbrecher Nebelfahrer Bärenfell
Schneeauge Rabenstein Fjordmann Harpunier Kaltblut Runenschnitzer Robbenjäger Eichmast""".split()
KELSTRAND_SURNAME_EN = """Icebeard Frosthand Whalebane Stormson Greywolf Rockbreaker Mistfarer Bearskin
Snoweye Ravenstone Fjordman Harpooner Coldblood Runecarver Sealhunter Oakmast""".split()

DURASHI_SURNAME = """ibn Sahir, ibn Harun, al-Kadim, bint Leyla, ibn Tariq, al-Rami, ibn Nadir, al-Qasr,
bint Zahra, al-Wadi, ibn Malik, al-Sabir, bint Amira, al-Mansur, ibn Yusuf, al-Fahd, bint Salma,
al-Hakim, ibn Omar, al-Tamr""".replace("\n", " ").split(", ")

# Epithets: German (masculine, feminine) and English.
EPITHETS = [
    ("der Hinkende", "die Hinkende", "the Lame"),
    ("der Rote", "die Rote", "the Red"),
    ("der Stille", "die Stille", "the Quiet"),
    ("der Alte", "die Alte", "the Old"),
    ("der Kluge", "die Kluge", "the Wise"),
    ("der Lange", "die Lange", "the Tall"),
    ("der Bärtige", "die Flinke", "the Bearded", "the Swift"),
    ("der Einäugige", "die Einäugige", "the One-Eyed"),
    ("der Fromme", "die Fromme", "the Pious"),
    ("der Schweigsame", "die Schweigsame", "the Silent"),
    ("der Wanderer", "die Wanderin", "the Wanderer"),
    ("der Grimmige", "die Grimmige", "the Grim"),
    ("der Fröhliche", "die Fröhliche", "the Merry"),
    ("der Kahle", "die Blonde", "the Bald", "the Fair"),
    ("der Junge", "die Junge", "the Young"),
    ("der Unruhige", "die Unruhige", "the Restless"),
]


def epithet(index, female):
    e = EPITHETS[index % len(EPITHETS)]
    de = e[1] if female else e[0]
    en = e[2] if len(e) == 3 or not female else e[3]
    return de, en
