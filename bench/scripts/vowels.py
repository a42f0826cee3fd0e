# Counting vowels with a Select Case on each character, Mid(t, i, 1) against a list of texts.
def main():
    t = "The quick brown fox jumps over the lazy dog and keeps running far away"
    vowels = 0
    others = 0
    for _ in range(24000):
        for i in range(len(t)):
            c = t[i]
            if c == "a" or c == "e" or c == "i" or c == "o" or c == "u":
                vowels = vowels + 1
            elif c == " ":
                pass
            else:
                others = others + 1
    return vowels * 1000 + others


if __name__ == "__main__":
    print(main())
