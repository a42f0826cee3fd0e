# Tidying typed answers: strip, upper and lower on short texts, and their lengths.
def main():
    answers = ["  Volt ", "ohm", " AMPERE", "watt  ", "  Farad  ", "henry"]
    total = 0
    for i in range(1, 150001):
        a = answers[i % 6]
        t = a.strip(" ")
        if t.upper() == "OHM":
            total = total + 7
        if t.lower() == "farad":
            total = total + 5
        total = total + len(t) + len(a)
    return total


if __name__ == "__main__":
    print(main())
