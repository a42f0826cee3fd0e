# Building a text a character at a time with += and chr, as a learner makes a pattern of letters.
def main():
    s = ""
    for i in range(1, 400001):
        s += chr(65 + i % 26)
    line = ""
    for i in range(1, 100001):
        line += "a" + chr(48 + i % 10)
    return len(s) + len(line) + ord(s[-1])


if __name__ == "__main__":
    print(main())
