"""Who teaches which perk in a region: the section "teachers" and the perk
sections, whose entries link to where each teacher stands.

A link is followed one level only, so every teacher has its position in one
section (mostly "teachers"); the other sections that list the person link
there."""
import perks as pk


class Teaching:
    MAX_TEACHERS = 6

    def __init__(self, region, exclude=(), share=0.6):
        self.r = region
        self.count = {}  # perk section -> number of teachers
        self.teachers = []  # (key, [perk sections], section holding its position, master)
        # A region teaches a share of the perks, never those foreign to it.
        names = [p[0] for p in pk.PERKS if p[0][5:] not in exclude]
        self.allowed = set(region.rng.sample(names, round(len(names) * share)))

    def choose(self, group, n):
        pool = [pk.section(p) for p in pk.TEACHES[group]]
        pool = [p for p in pool if self.count.get(p, 0) < self.MAX_TEACHERS]
        pool = [p for p in pool if p in self.allowed] or pool
        self.r.rng.shuffle(pool)
        pool.sort(key=lambda p: self.count.get(p, 0))
        chosen = [p[0] for p in pk.PERKS if p[0] in pool[:n]]
        for p in chosen:
            self.count[p] = self.count.get(p, 0) + 1
        return chosen

    @staticmethod
    def text(sections):
        de = ", ".join(pk.german(s) for s in sections)
        en = ", ".join(pk.english(s) for s in sections)
        fr = ", ".join(pk.french(s) for s in sections)
        return (f"Lehrt: {de}.", f"Teaches: {en}.", f"Enseigne : {fr}.")

    def person(self, trade, role, town, group, n, pos=None, master=False, **kw):
        """A new teacher standing in "teachers"; its trade's section, if any,
        links to it there."""
        secs = self.choose(group, n)
        key = self.r.person("teachers", role, town, pos=pos, column=trade or "teachers", extra=self.text(secs), **kw)
        if trade:
            self.r.md.link(trade, key, "teachers")
        self.teachers.append((key, secs, "teachers", master))
        return key

    def place(self, key, pos, trade=None, master=False, names=None, group=None, n=2):
        """An existing entity as a teacher standing in "teachers"."""
        secs = [pk.section(x) for x in names] if names else self.choose(group, n)
        if names:
            for s in secs:
                self.count[s] = self.count.get(s, 0) + 1
        self.r.md.put("teachers", key, pos, mark=master)
        if trade:
            self.r.md.link(trade, key, "teachers")
        self.teachers.append((key, secs, "teachers", master))
        return key

    def existing(self, key, section, group, n, describe=True):
        """A person that stands in another section; "teachers" links there."""
        secs = self.choose(group, n)
        if describe:
            de, en, fr = self.text(secs)
            e = self.r.reg.get(key)
            e.de_desc += "\\n" + de
            e.en_desc += "\\n" + en
            e.fr_desc += "\\n" + fr
        self.r.md.link("teachers", key, section)
        self.teachers.append((key, secs, section, False))
        return key

    def wanderer(self, key, pos, group, n):
        """A teacher that is found only under its perks, not among the teachers."""
        secs = self.choose(group, n)
        de, en, fr = self.text(secs)
        e = self.r.reg.get(key)
        e.de_desc += "\\n" + de
        e.en_desc += "\\n" + en
        e.fr_desc += "\\n" + fr
        self.teachers.append((key, secs, None, False))
        self.wander_pos = getattr(self, "wander_pos", {})
        self.wander_pos[key] = pos

    def write_perks(self):
        md = self.r.md
        blank_done = False
        for sec, *_ in pk.PERKS:
            for key, secs, where, master in self.teachers:
                if sec not in secs:
                    continue
                if where is None:
                    md.put(sec, key, self.wander_pos[key])
                elif where == "teachers" and not blank_done and not master:
                    md.link(sec, key, where, blank=True)
                    blank_done = True
                else:
                    md.link(sec, key, where, mark=master)
