# Looking at a short text one character at a time: counting vowels and spaces.
def main():
    t = "The quick brown fox jumps over the lazy dog and keeps running"
    vowels = 0
    spaces = 0
    for p in range(1, 12001):
        for i in range(1, len(t) + 1):
            c = t[i - 1]
            if c == "a" or c == "e" or c == "i" or c == "o" or c == "u":
                vowels = vowels + 1
            elif c == " ":
                spaces = spaces + 1
    return vowels * 1000 + spaces


if __name__ == "__main__":
    print(main())
