-- A nickname goes out for an id only to someone who may know it (private.may_see_name): the
-- person themselves, a friend, or someone who is in a room with them now or was in one room with
-- them at the same time. Anyone else gets null in its place, however they came by the id (a
-- poll's voter, a message's sender, a reaction, a room's last sender): the poll results and the
-- blocked-users list, which used to name anyone blocked, and so anyone whose id was known.
--
-- A block ends the friendship, so whether the blocker may know the name is settled when the block
-- is made and kept with it: someone blocked as a friend, or from a room since gone, keeps their
-- name in the list.
--
-- The other procedures that name people name the members of the caller's rooms now
-- (my_conversations, group_members, my_group_conversations), who pass this rule, and the two sides
-- of a friend request (my_friendships), made by friend code, the way people find each other.
-- Profiles are readable only by their owner and stream nowhere.

create index member_spans_user on private.member_spans (user_id, conversation_id);

create function private.may_see_name(p_viewer uuid, p_other uuid) returns boolean
language sql stable
set search_path = ''
as $$
  select p_other = p_viewer
      or private.are_friends(p_viewer, p_other)
      or exists (select 1
                 from private.member_spans mine
                 join private.member_spans theirs on theirs.conversation_id = mine.conversation_id
                 where mine.user_id = p_viewer and theirs.user_id = p_other
                   and mine.joined_at < coalesce(theirs.left_at, 'infinity')
                   and theirs.joined_at < coalesce(mine.left_at, 'infinity'))
$$;

-- The blocks whose blocker might know the blocked user's name when blocking them.
create table private.named_blocks (
  blocker_id uuid not null,
  blocked_id uuid not null,
  primary key (blocker_id, blocked_id),
  foreign key (blocker_id, blocked_id) references public.blocks (blocker_id, blocked_id) on delete cascade
);

insert into private.named_blocks (blocker_id, blocked_id)
select blocker_id, blocked_id from public.blocks where private.may_see_name(blocker_id, blocked_id);

create or replace function private.block(p_user uuid) returns void
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
begin
  perform private.require_other_user(p_user);
  insert into public.blocks (blocker_id, blocked_id) values (me, p_user) on conflict do nothing;
  -- Before the friendship goes.
  if private.may_see_name(me, p_user) then
    insert into private.named_blocks (blocker_id, blocked_id) values (me, p_user) on conflict do nothing;
  end if;
  delete from public.friendships
  where (requester_id = me and addressee_id = p_user) or (requester_id = p_user and addressee_id = me);
end
$$;

-- The users the signed-in user blocked, the latest first; named only to a blocker who may know them.
create or replace function public.my_blocks()
returns table (user_id uuid, nickname text, blocked_at timestamptz)
language sql stable security definer
set search_path = ''
as $$
  select b.blocked_id,
         case when named.blocked_id is not null or private.may_see_name(b.blocker_id, b.blocked_id) then p.nickname end,
         b.created_at
  from public.blocks b
  left join private.named_blocks named on named.blocker_id = b.blocker_id and named.blocked_id = b.blocked_id
  left join public.profiles p on p.id = b.blocked_id
  where b.blocker_id = private.me()
  order by b.created_at desc, b.blocked_id
$$;

-- The results name a voter by the nickname the server keeps only to a caller who may know them;
-- the others get null in that place, as for a voter without a nickname.
create or replace function public.poll_results(p_message uuid)
returns table (option_id text, vote_count integer, mine boolean, voters uuid[], voter_names text[], voter_total integer)
language plpgsql stable security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  poll public.messages := private.room_message(p_message, false);
  anonymous boolean := (poll.payload -> 'anonymous') = 'true'::jsonb;
  me uuid := private.me();
  total integer;
begin
  perform private.require_poll(poll);
  select count(distinct v.user_id) into total from public.poll_votes v where v.message_id = p_message;
  return query
    select opt ->> 'id',
           count(v.user_id)::integer,
           coalesce(bool_or(v.user_id = me), false),
           case when anonymous then null
                else coalesce(array_agg(v.user_id order by v.created_at, v.user_id) filter (where v.user_id is not null), '{}')
           end,
           case when anonymous then null
                else coalesce(array_agg(case when named.may then p.nickname end order by v.created_at, v.user_id)
                                filter (where v.user_id is not null), '{}')
           end,
           total
    from jsonb_array_elements(poll.payload -> 'options') with ordinality as given (opt, position)
    left join public.poll_votes v on v.message_id = p_message and v.option_id = opt ->> 'id'
    left join public.profiles p on p.id = v.user_id
    left join lateral (select private.may_see_name(me, v.user_id) as may) named on true
    group by opt, position
    order by position;
end
$$;

drop function private.may_name(uuid, uuid, uuid);
