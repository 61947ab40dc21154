-- Friend requests by friend code, answers to them, the friend list, and a friend's calendar.

-- The limit that the client's "friend limit" message states.
create function private.max_friends() returns integer
language sql immutable
as $$
  select 100
$$;

create function private.are_friends(p_a uuid, p_b uuid) returns boolean
language sql stable
set search_path = ''
as $$
  select exists (
    select 1 from public.friendships
    where status = 'accepted'
      and least(requester_id, addressee_id) = least(p_a, p_b)
      and greatest(requester_id, addressee_id) = greatest(p_a, p_b))
$$;

-- A block in either direction parts the two users.
create function private.blocked_between(p_a uuid, p_b uuid) returns boolean
language sql stable
set search_path = ''
as $$
  select exists (
    select 1 from public.blocks
    where (blocker_id = p_a and blocked_id = p_b) or (blocker_id = p_b and blocked_id = p_a))
$$;

create function private.friend_count(p_user uuid) returns integer
language sql stable
set search_path = ''
as $$
  select count(*)::integer from public.friendships
  where status = 'accepted' and p_user in (requester_id, addressee_id)
$$;

-- Serialises friend changes of two users (always in the same order), so that two accepts at
-- once cannot pass the friend limit.
create function private.lock_users(p_a uuid, p_b uuid) returns void
language plpgsql
set search_path = ''
as $$
begin
  perform 1 from public.profiles where id in (p_a, p_b) order by id for update;
end
$$;

create function private.either_at_friend_limit(p_a uuid, p_b uuid) returns boolean
language sql stable
set search_path = ''
as $$
  select private.friend_count(p_a) >= private.max_friends() or private.friend_count(p_b) >= private.max_friends()
$$;

-- Answers with one word: requested, accepted (the other had asked already), already_friends,
-- already_requested, self, limit or not_found.
create function public.request_friend(p_code text) returns text
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
  target uuid;
  relation public.friendships;
begin
  select id into target from public.profiles where friend_code = upper(btrim(p_code));
  if target is null then
    return 'not_found';
  end if;
  if target = me then
    return 'self';
  end if;
  if private.blocked_between(me, target) then
    raise exception 'blocked: no friend request is possible with this user';
  end if;

  perform private.lock_users(me, target);
  select * into relation from public.friendships
  where (requester_id = me and addressee_id = target) or (requester_id = target and addressee_id = me);
  if found then
    if relation.status = 'accepted' then
      return 'already_friends';
    end if;
    if relation.requester_id = me then
      return 'already_requested';
    end if;
    if private.either_at_friend_limit(me, target) then
      return 'limit';
    end if;
    update public.friendships set status = 'accepted', accepted_at = now() where id = relation.id;
    return 'accepted';
  end if;

  if private.friend_count(me) >= private.max_friends() then
    return 'limit';
  end if;
  insert into public.friendships (requester_id, addressee_id) values (me, target);
  return 'requested';
end
$$;

-- Accepts or refuses a request the signed-in user received.
create function public.respond_friend_request(p_id uuid, p_accept boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
  requester uuid;
begin
  if p_accept is null then
    raise exception 'invalid answer';
  end if;
  select requester_id into requester from public.friendships
  where id = p_id and addressee_id = me and status = 'pending';
  if requester is null then
    raise exception 'friend request not found';
  end if;
  if not p_accept then
    delete from public.friendships where id = p_id;
    return;
  end if;
  if private.blocked_between(me, requester) then
    raise exception 'blocked: no friendship is possible with this user';
  end if;
  perform private.lock_users(me, requester);
  if private.either_at_friend_limit(me, requester) then
    raise exception 'friend limit reached: at most % friends', private.max_friends();
  end if;
  update public.friendships set status = 'accepted', accepted_at = now()
  where id = p_id and status = 'pending';
end
$$;

-- Friends, then requests received, then requests sent; the newest first within each. The
-- birthday is shared with friends only.
create function public.my_friendships()
returns table (
  id uuid,
  direction text,
  other_id uuid,
  nickname text,
  friend_code text,
  created_at timestamptz,
  birth_month integer,
  birth_day integer
)
language sql stable security definer
set search_path = ''
as $$
  with me as (select private.me() as uid),
  relations as (
    select f.id, f.created_at, f.status = 'accepted' as accepted,
           case when f.requester_id = me.uid then f.addressee_id else f.requester_id end as other_id,
           case when f.status = 'accepted' then 'friend'
                when f.addressee_id = me.uid then 'incoming'
                else 'outgoing' end as direction
    from public.friendships f, me
    where me.uid in (f.requester_id, f.addressee_id)
  )
  select r.id, r.direction, r.other_id, p.nickname, p.friend_code, r.created_at,
         case when r.accepted then p.birth_month::integer end,
         case when r.accepted then p.birth_day::integer end
  from relations r
  join public.profiles p on p.id = r.other_id
  order by case r.direction when 'friend' then 0 when 'incoming' then 1 else 2 end, r.created_at desc, r.id
$$;

-- A friend's entries that touch the days from p_from to p_to. Private entries never leave the
-- owner; busy-only ones come without title and memo.
create function public.friend_events(p_friend uuid, p_from date, p_to date)
returns table (
  event_id text,
  title text,
  start_at timestamp,
  end_at timestamp,
  all_day boolean,
  memo text,
  busy_only boolean,
  done boolean,
  started_at timestamp,
  ended_at timestamp
)
language plpgsql stable security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
begin
  if p_friend is null or not private.are_friends(me, p_friend) or private.blocked_between(me, p_friend) then
    raise exception 'not friends';
  end if;
  if p_from is null or p_to is null or p_to < p_from or p_to - p_from > 366 then
    raise exception 'invalid day range';
  end if;
  return query
    select e.id,
           case when e.visibility = 'busyOnly' then null else e.title end,
           e.start_at,
           e.end_at,
           e.all_day,
           case when e.visibility = 'busyOnly' then null else e.memo end,
           e.visibility = 'busyOnly',
           e.done,
           e.started_at,
           e.ended_at
    from public.events e
    where e.user_id = p_friend
      and e.visibility in ('everyone', 'busyOnly')
      and e.start_at < p_to + 1
      and e.end_at >= p_from
    order by e.start_at, e.id;
end
$$;

revoke execute on function public.request_friend(text) from public, anon;
revoke execute on function public.respond_friend_request(uuid, boolean) from public, anon;
revoke execute on function public.my_friendships() from public, anon;
revoke execute on function public.friend_events(uuid, date, date) from public, anon;
grant execute on function public.request_friend(text) to authenticated;
grant execute on function public.respond_friend_request(uuid, boolean) to authenticated;
grant execute on function public.my_friendships() to authenticated;
grant execute on function public.friend_events(uuid, date, date) to authenticated;
