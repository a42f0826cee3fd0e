# Sorting an array of words with an insertion sort: texts compared, read and moved.
def main():
    n = 2500
    words = [""] * n
    letters = "etaoinshrdlucmfwypvbgkqjxz"
    seed = 12345
    for i in range(n):
        w = ""
        for _ in range(3 + i % 5):
            seed = (seed * 1103 + 12345) % 65536
            w = w + letters[seed % 26]
        words[i] = w
    for i in range(1, n):
        w = words[i]
        j = i - 1
        while j >= 0:
            if words[j] <= w:
                break
            words[j + 1] = words[j]
            j = j - 1
        words[j + 1] = w
    total = 0
    for i in range(0, n, 100):
        total = total + ord(words[i][0]) * (i + 1) + len(words[i])
    return total


if __name__ == "__main__":
    print(main())
