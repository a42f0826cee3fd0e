# Finding words in short texts with find: whether a word holds a letter, and every place a
# word appears, searching on from the place after the last one found.
def main():
    t = "the cat sat on the mat and the dog sat on the log by the door"
    found = 0
    for p in range(1, 40001):
        if t.find("dog") >= 0:
            found = found + 1
        if t.find("cow") >= 0:
            found = found + 1000
        p = t.find("the") + 1
        while p > 0:
            found = found + p
            p = t.find("the", p) + 1
        p = t.find("at") + 1
        while p > 0:
            found = found + 1
            p = t.find("at", p + 1) + 1
    return found


if __name__ == "__main__":
    print(main())
