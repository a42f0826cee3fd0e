# Tidying an array of typed names: Trim, then UCase of the first letter and LCase of the rest.
def main():
    raw = ["  volt", "OHM  ", " aMPere ", "watt", "  FARAD  ", "henry ", " Tesla", "weBER"]
    names = [None] * 1000
    for i in range(1000):
        names[i] = raw[i % 8]
    total = 0
    for _ in range(200):
        for i in range(1000):
            t = names[i].strip(" ")
            t = t[:1].upper() + t[1:].lower()
            if t == "Ohm":
                total = total + 3
            total = total + len(t)
    return total


if __name__ == "__main__":
    print(main())
