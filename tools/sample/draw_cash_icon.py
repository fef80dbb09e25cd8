#!/usr/bin/env python3
# Draws the cash-in-advance button's picture, a banknote with a coin, as a 48-pixel icon:
#   tools/sample/draw_cash_icon.py sample/images/dizadad256.ico
import struct, math, sys
N=48; S=4
def inside_rr(x,y,x0,y0,x1,y1,r):
    cx=min(max(x,x0+r),x1-r); cy=min(max(y,y0+r),y1-r)
    return (x-cx)**2+(y-cy)**2<=r*r and x0<=x<=x1 and y0<=y<=y1
def colour(x,y):
    # coin, lower right
    d=math.hypot(x-33,y-32)
    if d<=12:
        if d>=10.2: return (176,124,18,255)
        # a cross stamped on the coin's face
        if abs(y-32)<=1.6 and abs(x-33)<=5.5 or abs(x-33)<=1.6 and abs(y-32)<=5.5: return (176,124,18,255)
        return (236,186,52,255)
    # banknote, tilted a little
    a=math.radians(-12); ux=(x-22)*math.cos(a)-(y-20)*math.sin(a); uy=(x-22)*math.sin(a)+(y-20)*math.cos(a)
    if inside_rr(ux,uy,-19,-11,19,11,3):
        if not inside_rr(ux,uy,-17.5,-9.5,17.5,9.5,2): return (26,110,58,255)
        # a fine ring inside the edge, as printed notes have
        if inside_rr(ux,uy,-16,-8,16,8,1.5) and not inside_rr(ux,uy,-15,-7,15,7,1.5): return (26,110,58,255)
        if math.hypot(ux,uy)<=5: return (26,110,58,255) if math.hypot(ux,uy)>=3.6 else (120,196,138,255)
        return (92,176,112,255)
    return (0,0,0,0)
px=[]
for y in range(N):
    row=[]
    for x in range(N):
        acc=[0,0,0,0]
        for sy in range(S):
            for sx in range(S):
                c=colour(x+(sx+.5)/S,y+(sy+.5)/S)
                for i in range(3): acc[i]+=c[i]*c[3]
                acc[3]+=c[3]
        a=acc[3]/(S*S)
        row.append(tuple(int(acc[i]/acc[3]) if acc[3] else 0 for i in range(3))+(int(a),))
    px.append(row)
# 32-bit BMP inside an ICO: rows bottom-up in BGRA, then a 1-bit AND mask
xor=b''.join(bytes((b,g,r,a)) for row in reversed(px) for (r,g,b,a) in row)
maskrow=((N+31)//32)*4
andmask=b'\0'*(maskrow*N)
bih=struct.pack('<IiiHHIIiiII',40,N,N*2,1,32,0,len(xor)+len(andmask),0,0,0,0)
img=bih+xor+andmask
ico=struct.pack('<HHH',0,1,1)+struct.pack('<BBBBHHII',N,N,0,0,1,32,len(img),22)+img
open(sys.argv[1],'wb').write(ico)
